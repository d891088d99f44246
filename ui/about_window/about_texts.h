// The texts of the About window that its load step writes, and the description.
#pragma once

#include <QString>

#include "identity/program_identity.h"

namespace quarn::about_window {

inline constexpr char kLaidOutCaption[] = "关于";
inline constexpr char kCaption[] = "关于 ";
inline constexpr char kVersionPrefix[] = "版本 ";
// The text of the version label; it is not the program's file and product version.
inline constexpr char kVersion[] = QUARN_ABOUT_VERSION;
inline constexpr char kTitle[] = QUARN_NAME;

// What a screen reader calls the picture: the program's name, as the title reads it, and 图标.
QString PictureName();

// What the program computes and what later versions add, then the author's contact details.
QString Description();

} // namespace quarn::about_window
