// What a screen reader calls each field of the main window: what the eye reads beside it.
#pragma once

#include <string>

#include "commands/window_fields.h"

class QWidget;

namespace quarn::main_window {

// The caption beside the field as laid out ("雨篷恒荷载(kn/m2)"). The lists of a bar set share
// one caption and add what each holds ("实配钢筋 直径(mm)"); the calculation sheet, which has no
// caption field, is named by the frame it stands in ("计算书").
std::string SpokenName(commands::Field field);

// Gives every input, list and result box under client, and the calculation sheet, its spoken
// name as its accessible name, for the screen readers of Linux and Windows.
void NameFieldsForScreenReaders(QWidget &client);

} // namespace quarn::main_window
