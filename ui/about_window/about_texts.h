// The texts of the About window that its load step writes, and the description.
#pragma once

#include <QString>

namespace quarn::about_window {

inline constexpr char kLaidOutCaption[] = "关于";
inline constexpr char kCaption[] = "关于 ";
inline constexpr char kVersionPrefix[] = "版本 ";
// The text of the version label, as the About window has always read; it is not the program's
// file and product version, which the version record takes from the CMake project.
inline constexpr char kVersion[] = "0.1.a";
inline constexpr char kTitle[] = "Quarn";

// What a screen reader calls the picture: the program's name, as the title reads it, and 图标.
QString PictureName();

// What the program computes and what later versions add, then the author's contact details.
QString Description();

} // namespace quarn::about_window
