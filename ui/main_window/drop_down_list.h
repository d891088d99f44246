// The drop-down list of the main window: an editable list of fixed entries.
#pragma once

#include <QComboBox>

namespace quarn::main_window {

// Its own class lets a screen reader meet it through DropDownListAccessible, which names it by
// its caption.
class DropDownList final : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDownList(QWidget *parent = nullptr);
};

} // namespace quarn::main_window
