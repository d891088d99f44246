#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QWindow>

#include "commands/calculate.h"
#include "commands/message_texts.h"
#include "ui/about_window/frmabout.h"
#include "ui/contact_details.h"
#include "ui/main_window/client_area.h"
#include "ui/main_window/control_table.h"
#include "ui/main_window/field_captions.h"
#include "ui/main_window/input_rules/install_input_rules.h"
#include "ui/main_window/sheet_box.h"
#include "ui/main_window/system_colours.h"
#include "ui/main_window/text_from_start.h"
#include "ui/main_window/text_widths.h"
#include "ui/main_window/widget_port.h"
#include "ui/main_window/window_builder.h"
#include "ui/message_service.h"
#include "ui/qt_text.h"
#include "ui/window_font.h"

using namespace quarn;
using namespace quarn::main_window;

Form1::Form1(QWidget *parent, MessageService *messages)
    : QMainWindow(parent)
    , ownedMessages_(messages ? nullptr : std::make_unique<MessageBoxService>())
    , messages_(messages ? *messages : *ownedMessages_)
{
    setObjectName(FromUtf8(kWindowName));
    setWindowTitle(FromUtf8(kWindowCaption));

    // Controls sit at fixed places on the client area: resizing the window moves nothing.
    // The font first, so that every control is built in it.
    setFont(MainWindowFont());
    auto *client = new ClientArea(this);
    setCentralWidget(client);
    BuildControls(client);
    BuildMenus(MakeMenuBar(*this));
    ApplyTabOrder(client);
    port_ = std::make_unique<WidgetPort>(*this, messages_);
    connectCommands();
    load();
    NarrowWhereTextsWouldNotFit(*client);
    NameFieldsForScreenReaders(*client);
    new TextFromStart(*client);

    resize(pixels(kClientArea.width), pixels(kClientArea.height) + menuBar()->sizeHint().height());
    control<QWidget>(commands::Field::Texthengz)->setFocus();
    installInputRules(*this, *port_);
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

// Before the window is first shown, the caption fields Text1_0 … Text1_22 are drawn flat, without
// a border, on button face, so that they read as labels; the last three stay sunken and white.
void Form1::load()
{
    for (int index = 0; index < kFlatCaptionCount; ++index) {
        auto *caption = control<QLineEdit>(commands::kCaptionNames[index].data());
        caption->setFrame(false);
        PaintBackground(caption, ColourRole::ButtonFace);
    }
}

void Form1::connectCommands()
{
    // A button and a menu item run the same command; only the button takes the focus first.
    static constexpr std::pair<const char *, void (Form1::*)()> kCommands[] = {
        { "Command1", &Form1::calculate },
        { "mnujs", &Form1::calculate },
        { "Command2", &Form1::clear },
        { "mnurnw", &Form1::clear },
        { "mnuext", &Form1::exitWithConfirmation },
        { "mnuabt", &Form1::showAbout },
        { "mnuad", &Form1::showAuthor },
    };
    for (const auto &[source, command] : kCommands) {
        if (auto *button = control<QAbstractButton>(source))
            connect(button, &QAbstractButton::clicked, this, command);
        else
            connect(control<QAction>(source), &QAction::triggered, this, command);
    }
}

void Form1::calculate()
{
    commands::Calculate(*port_);
}

void Form1::clear()
{
    commands::Clear(*port_);
}

void Form1::exitWithConfirmation()
{
    const auto answer = port_->showMessage(
        commands::kConfirmExit.text, commands::kConfirmExit.title, MessageButtons::OkCancel);
    if (answer == MessageAnswer::Ok)
        close();
}

void Form1::showAbout()
{
    // Hidden, not closed: every field keeps its text until the About window shows it again.
    frmAbout::open(this);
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

void Form1::showAuthor()
{
    port_->showMessage(kAuthorMessage, commands::kAuthorTitle, MessageButtons::Ok);
}

SheetBox *Form1::sheet() const
{
    return control<SheetBox>(commands::Field::jss);
}
