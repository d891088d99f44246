# Compile settings every Quarn target takes: the warnings, the floating-point rule and, with
# QUARN_SANITIZE, AddressSanitizer and UndefinedBehaviorSanitizer.

# The floating-point rule: no multiply and add fused into one, so that each is rounded on its own
# and the results read the same on every processor. A library whose users compute with its values
# passes it on to them (the number texts, the fuzzers' copy of the layers).
set(QUARN_FLOATING_POINT_OPTIONS -ffp-contract=off)

set(quarn_sanitizer_options -fsanitize=address,undefined -fno-sanitize-recover=all)

function(quarn_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra ${QUARN_FLOATING_POINT_OPTIONS})
  if(QUARN_SANITIZE)
    target_compile_options(${target} PRIVATE ${quarn_sanitizer_options} -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE ${quarn_sanitizer_options})
  endif()
endfunction()
