// The main window's push buttons at Windows' display scaling, on Qt's Windows platform: the window
// as the program starts it, and each button's bottom edge looked for in the rows of device pixels
// Qt drew for the window. Run by at_display_scale.sh, which sets the scaling first (see
// CMakeLists.txt); the first argument is the device pixel ratio the window must come out at.
#include <QAbstractButton>
#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/scale_factor_rounding.h"
#include "tests/ui/helpers/user_input.h"

using namespace quarn::testing;

namespace {

// How much darker than the faces on either side a row must be to count as an edge: the edge of a
// push button is a mid grey, the faces are near white.
constexpr int kEdgeContrast = 32;

// What the rows about a button's bottom end show, in the column a quarter into the button, clear
// of its caption: the lightness of its face a little above the end, of the window's face below
// it, and of the darkest row from the button's last logical pixel to the first device row below.
struct BottomRows
{
    int face = 0;
    int below = 0;
    int darkest = 0;

    bool showAnEdge() const { return darkest + kEdgeContrast <= qMin(face, below); }
};

BottomRows bottomRowsOf(const QImage &drawn, const QRect &button, qreal ratio)
{
    const auto device = [ratio](double logical) { return qRound(logical * ratio); };
    const int column = device(button.left() + button.width() / 4.0);
    const int end = device(button.top() + button.height());
    const auto lightness = [&](int row) { return qGray(drawn.pixel(column, row)); };
    BottomRows rows;
    rows.face = lightness(device(button.top() + button.height() - 4));
    rows.below = lightness(end + 1);
    rows.darkest = 255;
    for (int row = device(button.top() + button.height() - 1) - 1; row <= end; ++row)
        rows.darkest = qMin(rows.darkest, lightness(row));
    return rows;
}

} // namespace

class ButtonEdgesTest : public QObject
{
    Q_OBJECT
public:
    explicit ButtonEdgesTest(qreal ratio)
        : ratio_(ratio)
    { }

private slots:
    void initTestCase() { w_ = std::make_unique<MainWindow>(); }
    void cleanupTestCase() { w_.reset(); }
    void theWindowTakesTheChosenScale();
    void bottomEdgeIsDrawn_data();
    void bottomEdgeIsDrawn();

private:
    // The window as Qt drew it for the screen, in device pixels.
    QImage drawn() const;

    const qreal ratio_;
    std::unique_ptr<MainWindow> w_;
};

void ButtonEdgesTest::theWindowTakesTheChosenScale()
{
    QCOMPARE(w_->form->devicePixelRatio(), ratio_);
}

QImage ButtonEdgesTest::drawn() const
{
    QPaintDevice *device = w_->form->backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return {};
    return *static_cast<QImage *>(device);
}

void ButtonEdgesTest::bottomEdgeIsDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("清空结果") << QStringLiteral("Command2");
    QTest::newRow("计算") << QStringLiteral("Command1");
}

void ButtonEdgesTest::bottomEdgeIsDrawn()
{
    QFETCH(QString, name);
    const auto *button = w_->control<QAbstractButton>(qPrintable(name));
    const QRect place(button->mapTo(w_->form.get(), QPoint(0, 0)), button->size());
    const qreal ratio = w_->form->devicePixelRatio();
    // Above some scale the window is larger than the display, and Windows shrinks it to fit,
    // cutting off the buttons.
    if (!w_->form->rect().contains(place.bottomRight()))
        QSKIP("the window was shrunk to fit the display, and the button lies outside it");
    // The window paints as the event loop lets it; the rows are read again until they show the
    // edge or five seconds have passed.
    BottomRows rows;
    const auto edgeShown = [&] {
        const QImage image = drawn();
        if ((place.bottom() + 2) * ratio >= image.height()
            || place.right() * ratio >= image.width())
            return false;
        rows = bottomRowsOf(image, place, ratio);
        return rows.showAnEdge();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(edgeShown(),
        qPrintable(QStringLiteral("%1 from device row %2 to %3: face %4, below %5, darkest row %6")
                       .arg(name)
                       .arg(place.top() * ratio)
                       .arg((place.top() + place.height()) * ratio)
                       .arg(rows.face)
                       .arg(rows.below)
                       .arg(rows.darkest)),
        5000);
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DEVICE_PIXEL_RATIO [Qt Test options]\n", argv[0]);
        return 2;
    }
    const qreal ratio = std::atof(argv[1]);
    // As the program starts: the scale factor's rounding is chosen before the application exists.
    quarn::UseScaleFactorRounding();
    QApplication app(argc, argv);
    ButtonEdgesTest test(ratio);
    argv[1] = argv[0];
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "button_edges_test.moc"
