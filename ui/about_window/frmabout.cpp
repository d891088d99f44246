#include "ui/about_window/frmabout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWindow>

#include <algorithm>

#include "ui/about_window/about_layout.h"
#include "ui/about_window/about_texts.h"
#include "ui/about_window/desktop_hints.h"
#include "ui/pixel_rect.h"
#include "ui/qt_text.h"
#include "ui/window_font.h"

// The icon is compiled into the static quarn_about_window library, whose unreferenced objects the
// linker drops; registering it by name keeps it. The macro must stand outside every namespace.
static void RegisterAboutIcon()
{
    static const bool kRegistered = [] {
        Q_INIT_RESOURCE(about_icon);
        return true;
    }();
    (void)kRegistered;
}

namespace quarn::about_window {
namespace {

constexpr Qt::WindowFlags kFixedDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
    | Qt::MSWindowsFixedSizeDialogHint;

// Height the label's text takes when wrapped within the label's width in the given font.
int WrappedHeight(const QLabel *label, const QFont &font)
{
    const QRect unbounded(0, 0, label->width(), QWIDGETSIZE_MAX);
    return QFontMetrics(font)
        .boundingRect(unbounded, int(label->alignment()) | Qt::TextWordWrap, label->text())
        .height();
}

// Whether every wrapped line shows down to its baseline; the gap below the last baseline may be
// cut off without losing any of the text.
bool Fits(const QLabel *label, const QFont &font)
{
    return WrappedHeight(label, font) - QFontMetrics(font).descent() <= label->height();
}

QWidget *MakeControl(const ControlRow &row, QWidget *window)
{
    const QString text = row.text ? quarn::FromUtf8(row.text) : Description();
    QWidget *control = nullptr;
    switch (row.kind) {
    case ControlKind::CommandButton: {
        auto *button = new QPushButton(text, window);
        button->setDefault(true);
        control = button;
        break;
    }
    case ControlKind::PictureBox: {
        auto *picture = new QLabel(window);
        picture->setPixmap(QPixmap(QStringLiteral(":/about/icon.png")));
        picture->setAlignment(Qt::AlignCenter);
        picture->setAccessibleName(PictureName());
        control = picture;
        break;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(text, window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = label;
        break;
    }
    }
    control->setObjectName(quarn::FromUtf8(row.name));
    control->setGeometry(PixelRect(row.rect));
    if (row.colour == TextColour::Black) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        control->setPalette(palette);
    }
    return control;
}

void MakeStroke(const RuleStroke &stroke, QWidget *window)
{
    auto *line = new QWidget(window);
    line->setObjectName(quarn::FromUtf8(stroke.name));
    line->setGeometry(controls::Pixels(stroke.fromX), controls::Pixels(stroke.y),
        controls::Pixels(stroke.toX) - controls::Pixels(stroke.fromX), stroke.thickness);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(stroke.rgb));
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

} // namespace

frmAbout *frmAbout::open(QWidget *mainWindow)
{
    auto *about = new frmAbout(mainWindow);
    about->show();
    return about;
}

frmAbout::frmAbout(QWidget *mainWindow)
    : QDialog(nullptr, kFixedDialogFrame)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // While the About window is open the main window is hidden, so this is the program's only
    // visible window; its closing must never count as the last window closing.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(quarn::FromUtf8(kLaidOutCaption));
    setGeometry(PixelRect(kClientArea));
    setFixedSize(size());
    buildControls();
#ifdef Q_OS_WIN
    // Windows gives every window without an owner a taskbar button. This one is owned by a
    // window of its own that is never shown, destroyed with it, and so gets none (on X11 the
    // window asks the manager for no taskbar entry, below). The owner is not the main window: Qt
    // takes the keyboard focus from a window whose owner is hidden, and the main window hides
    // right after this one opens.
    auto *owner = new QWindow;
    static_cast<QObject *>(owner)->setParent(this);
    owner->create();
    winId();
    windowHandle()->setTransientParent(owner);
#endif
    AskForNoTaskbarEntry(*this);
    writeTexts();
    fitLabelTexts();
}

void frmAbout::buildControls()
{
    RegisterAboutIcon();
    for (const ControlRow &row : kControls)
        controls_[static_cast<std::size_t>(row.control)] = MakeControl(row, this);
    for (const RuleStroke &stroke : kRule)
        MakeStroke(stroke, this);
    auto *ok = control<QPushButton>(Control::cmdOK);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAbout::writeTexts()
{
    setWindowTitle(quarn::FromUtf8(kCaption));
    control<QLabel>(Control::lblVersion)
        ->setText(quarn::FromUtf8(kVersionPrefix) + quarn::FromUtf8(kVersion));
    control<QLabel>(Control::lblTitle)->setText(quarn::FromUtf8(kTitle));
    // A screen reader opening the window reads its caption, the labels of three words or more (the
    // description) and the window's own description; so that the title, the version and the
    // warning are heard with them, they are the window's description, one a line.
    const QStringList heardOnOpening = { control<QLabel>(Control::lblTitle)->text(),
        control<QLabel>(Control::lblVersion)->text(),
        control<QLabel>(Control::lblDisclaimer)->text() };
    setAccessibleDescription(heardOnOpening.join(u'\n'));
}

// Every label is set in the window's font. The boxes are fixed by the layout, while faces differ
// in line spacing from system to system: should a text lose lines at the bottom of its box in
// the chosen size, the whole window is set a pixel smaller at a time until every text shows.
void frmAbout::fitLabelTexts()
{
    constexpr int kSmallestPixels = 8;
    QFont font = quarn::AboutWindowFont();
    const QList<QLabel *> labels = findChildren<QLabel *>();
    const auto allFit = [&] {
        return std::ranges::all_of(labels, [&](const QLabel *label) { return Fits(label, font); });
    };
    while (!allFit() && font.pixelSize() > kSmallestPixels)
        font.setPixelSize(font.pixelSize() - 1);
    setFont(font);
}

void frmAbout::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The window asks for no minimise box, but a window manager may offer minimising all the same
    // (openbox does for every dialog). Minimised, it would leave the program with no visible
    // window and no way back, so it comes back at once.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QMetaObject::invokeMethod(this, &QWidget::showNormal, Qt::QueuedConnection);
}

void frmAbout::done(int result)
{
    // The main window comes back before this one goes, so the program always has a visible
    // window and Qt never takes the closing for the end of the program.
    if (mainWindow_)
        mainWindow_->show();
    QDialog::done(result);
}

} // namespace quarn::about_window
