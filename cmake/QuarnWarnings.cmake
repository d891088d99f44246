# Compile settings every Quarn target takes. -ffp-contract=off keeps every multiply and add
# rounded on its own, so no processor fuses them and the results read the same everywhere.
function(quarn_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -ffp-contract=off)
  if(QUARN_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
endfunction()
