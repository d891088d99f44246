#include "ui/main_window/window_builder.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <utility>

#include "controls/control_table.h"
#include "controls/menu_table.h"
#include "controls/tab_order.h"
#include "ui/main_window/drop_down_list.h"
#include "ui/main_window/drop_down_menu.h"
#include "ui/main_window/frame_box.h"
#include "ui/main_window/sheet_box.h"
#include "ui/main_window/system_colours.h"
#include "ui/pixel_rect.h"
#include "ui/qt_text.h"

namespace quarn::main_window {
namespace {

// A text box and the edit field of a list hold any text, however long; Qt would cut what is
// typed or pasted at 32 767 characters.
void KeepTextsWhole(QLineEdit *box)
{
    box->setMaxLength(std::numeric_limits<int>::max());
}

QWidget *MakeTextBox(const controls::ControlRow &row, QWidget *parent)
{
    // The text comes after the length limit: a box lays its text out anew each time either
    // changes, and an empty text is the cheapest to lay out. Nothing is typed or pasted into a
    // read-only box, and what the commands show in one is a short number, so it keeps Qt's limit.
    auto *box = new QLineEdit(parent);
    if (!row.readOnly)
        KeepTextsWhole(box);
    box->setText(FromUtf8(row.firstText));
    box->setReadOnly(row.readOnly);
    // A text wider than its box shows from its beginning, as a caption is read.
    box->setCursorPosition(0);
    return box;
}

QWidget *MakeSheetBox(const controls::ControlRow &row, QWidget *parent)
{
    auto *box = new SheetBox(parent);
    box->setSheetText(FromUtf8(row.firstText));
    return box;
}

// The list's edit field is handed to it ready-made rather than made by setEditable: the list then
// builds its drop-down only when it is first opened, and, since the field already has a completer
// (the placeholder, taken off again at once), builds no default completer of its own either.
QWidget *MakeComboBox(const controls::ControlRow &row, QWidget *parent, QCompleter &placeholder)
{
    auto *list = new DropDownList(parent);
    // An inserting list would add what Enter confirms; the entries never change.
    list->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view entry : row.entries)
        list->addItem(FromUtf8(entry));
    // The first text need not be an entry ("6" above "06"), so no entry is current.
    list->setCurrentIndex(-1);
    auto *edit = new QLineEdit(list);
    KeepTextsWhole(edit);
    edit->setPalette(list->palette());
    edit->setCompleter(&placeholder);
    list->setLineEdit(edit);
    // Qt's completer would complete case-insensitively and turn a typed "c20" into "C20".
    list->setCompleter(nullptr);
    list->setEditText(FromUtf8(row.firstText));
    return list;
}

QWidget *MakeFrame(const controls::ControlRow &row, QWidget *parent)
{
    return new FrameBox(FromUtf8(row.firstText), parent);
}

QWidget *MakeCommandButton(const controls::ControlRow &row, QWidget *parent)
{
    auto *button = new QPushButton(FromUtf8(row.firstText), parent);
    // Neither button answers Enter: the window has no default button.
    button->setAutoDefault(false);
    return button;
}

QWidget *MakeControl(const controls::ControlRow &row, QWidget *parent, QCompleter &placeholder)
{
    switch (row.kind) {
    case controls::ControlKind::TextBox:
        return MakeTextBox(row, parent);
    case controls::ControlKind::SheetBox:
        return MakeSheetBox(row, parent);
    case controls::ControlKind::ComboBox:
        return MakeComboBox(row, parent, placeholder);
    case controls::ControlKind::Frame:
        return MakeFrame(row, parent);
    case controls::ControlKind::CommandButton:
        break;
    }
    return MakeCommandButton(row, parent);
}

bool IsMenuTitle(controls::MenuItem item)
{
    return std::ranges::any_of(
        controls::kMenus, [item](const controls::MenuRow &row) { return row.parent == item; });
}

} // namespace

ControlWidgets BuildControls(QWidget *client)
{
    ControlWidgets controls {};
    QCompleter placeholder;
    for (const controls::ControlRow &row : controls::Controls()) {
        QWidget *parent = row.parent ? controls[controls::IndexOf(*row.parent)] : client;
        QWidget *control = MakeControl(row, parent, placeholder);
        control->setObjectName(FromUtf8(controls::NameOf(row.id)));
        control->setGeometry(PixelRect(row.rect));
        if (!row.tooltip.empty())
            control->setToolTip(FromUtf8(row.tooltip));
        if (row.colour != controls::ColourRole::Window)
            PaintBackground(control, row.colour);
        controls[controls::IndexOf(row.id)] = control;
    }
    // Text2 lies on the beam frame and jss on the sheet frame; both belong to the window and
    // are drawn above the frame under them.
    for (const controls::FrameRow &frame : controls::kFrames)
        controls[controls::IndexOf(frame.frame)]->lower();
    return controls;
}

// Qt reads the bar's overflow arrow, a PNG of its own, as the bar is made. The first picture Qt
// reads in a process has it load every image-format plugin installed and ask each whether it
// reads PNG, which none does: Qt reads PNG itself. So the bar is made while Qt sees no plugin
// folders; given back, they let Qt find every plugin again for whatever it reads later.
QMenuBar *MakeMenuBar(QMainWindow &window)
{
    const QStringList folders = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    QMenuBar *bar = window.menuBar();
    QCoreApplication::setLibraryPaths(folders);
    return bar;
}

MenuActions BuildMenus(QMenuBar *menuBar)
{
    MenuActions actions {};
    for (const controls::MenuRow &row : controls::kMenus) {
        const QString name = FromUtf8(controls::NameOf(row.item));
        const QString caption = FromUtf8(row.caption);
        QAction *&action = actions[static_cast<std::size_t>(row.item)];
        if (IsMenuTitle(row.item)) {
            auto *menu = new DropDownMenu(caption, menuBar);
            menuBar->addMenu(menu);
            menu->setObjectName(name);
            action = menu->menuAction();
        } else {
            QWidget *owner = row.parent ? actions[static_cast<std::size_t>(*row.parent)]->menu()
                                        : static_cast<QWidget *>(menuBar);
            action = new QAction(caption, owner);
            owner->addAction(action);
        }
        action->setObjectName(name);
    }
    return actions;
}

void ApplyTabOrder(const WindowWidgets &widgets)
{
    QWidget *previous = nullptr;
    for (const controls::ControlId id : controls::TabOrder()) {
        QWidget *control = widgets.control(id);
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace quarn::main_window
