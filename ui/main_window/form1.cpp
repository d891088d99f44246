#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QWindow>

#include <algorithm>
#include <iterator>

#include "commands/calculate.h"
#include "commands/message_texts.h"
#include "controls/control_table.h"
#include "ui/about_window/frmabout.h"
#include "ui/contact_details.h"
#include "ui/main_window/client_area.h"
#include "ui/main_window/install_input_rules.h"
#include "ui/main_window/screen_reader_names.h"
#include "ui/main_window/sheet_box.h"
#include "ui/main_window/system_colours.h"
#include "ui/main_window/text_from_start.h"
#include "ui/main_window/text_widths.h"
#include "ui/main_window/widget_port.h"
#include "ui/main_window/window_builder.h"
#include "ui/message_service.h"
#include "ui/qt_text.h"
#include "ui/window_font.h"

namespace quarn::main_window {

Form1::Form1(QWidget *parent, MessageService *messages)
    : QMainWindow(parent)
    , ownedMessages_(messages ? nullptr : std::make_unique<MessageBoxService>())
    , messages_(messages ? *messages : *ownedMessages_)
{
    setObjectName(FromUtf8(controls::kWindowName));
    setWindowTitle(FromUtf8(controls::kWindowCaption));

    // Controls sit at fixed places on the client area: resizing the window moves nothing.
    // The font first, so that every control is built in it.
    setFont(MainWindowFont());
    auto *client = new ClientArea(this);
    setCentralWidget(client);
    widgets_.controls = BuildControls(client);
    widgets_.menuItems = BuildMenus(MakeMenuBar(*this));
    ApplyTabOrder(widgets_);
    port_ = std::make_unique<WidgetPort>(*this, widgets_, messages_);
    connectCommands();
    flattenCaptionFields();
    NarrowWhereTextsWouldNotFit(widgets_);
    NameFieldsForScreenReaders(widgets_);
    new TextFromStart(*client);

    // The window's layout gives the menu bar its height for the window's width, which the Windows
    // styles make a pixel more than the bar's size hint; the client area keeps its height.
    const int width = controls::Pixels(controls::kClientArea.width);
    resize(
        width, controls::Pixels(controls::kClientArea.height) + menuBar()->heightForWidth(width));
    widgets_.control(controls::Field::Texthengz)->setFocus();
    InstallInputRules(widgets_, *port_);
}

Form1::~Form1()
{
    // The controls, and whatever watches them, go while the message service they may use is
    // still there.
    delete takeCentralWidget();
}

QString Form1::sheetText() const
{
    return sheet()->sheetText();
}

// Before the window is first shown, the caption fields are drawn flat, without a border, on
// button face, so that they read as labels, but for those that keep the text-box look.
void Form1::flattenCaptionFields()
{
    for (const controls::CaptionRow &row : controls::kCaptions) {
        if (std::ranges::find(controls::kTextBoxLookCaptions, row.caption)
            != std::end(controls::kTextBoxLookCaptions))
            continue;
        auto *caption = control<QLineEdit>(row.caption);
        caption->setFrame(false);
        PaintBackground(caption, controls::ColourRole::ButtonFace);
    }
}

void Form1::connectCommands()
{
    for (const controls::CommandRow &row : controls::kCommands) {
        const auto runCommand = [this, command = row.command] { run(command); };
        if (row.button)
            connect(
                control<QAbstractButton>(*row.button), &QAbstractButton::clicked, this, runCommand);
        if (row.menuItem)
            connect(action(*row.menuItem), &QAction::triggered, this, runCommand);
    }
}

void Form1::run(controls::Command command)
{
    switch (command) {
    case controls::Command::Calculate:
        commands::Calculate(*port_);
        return;
    case controls::Command::Clear:
        commands::Clear(*port_);
        return;
    case controls::Command::Exit:
        exitWithConfirmation();
        return;
    case controls::Command::About:
        showAbout();
        return;
    case controls::Command::Author:
        port_->showMessage(kAuthorMessage, commands::kAuthorTitle, commands::MessageButtons::Ok);
        return;
    }
}

void Form1::exitWithConfirmation()
{
    const auto answer = port_->showMessage(commands::kConfirmExit.text,
        commands::kConfirmExit.title, commands::MessageButtons::OkCancel);
    if (answer == commands::MessageAnswer::Ok)
        close();
}

void Form1::showAbout()
{
    // Hidden, not closed: every field keeps its text until the About window shows it again.
    about_window::frmAbout::open(this);
    focusBeforeAbout_ = focusWidget();
    // A window manager places a window anew each time it is mapped unless the program has given
    // its place. Giving the place its client area stands at now brings it back exactly there;
    // moving the widget to where it is would not count, as that changes nothing.
    windowHandle()->setPosition(geometry().topLeft());
    hide();
}

void Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The window system may still activate this window after it was hidden (when a menu closes,
    // say), and Qt then hands the focus of the hidden window to the next control, past the
    // checks that run when the focus leaves a grade list or the length. The engineer comes back
    // to the control the focus was in.
    if (focusBeforeAbout_)
        focusBeforeAbout_->setFocus(Qt::OtherFocusReason);
    focusBeforeAbout_ = nullptr;
}

SheetBox *Form1::sheet() const
{
    return control<SheetBox>(controls::Field::jss);
}

} // namespace quarn::main_window
