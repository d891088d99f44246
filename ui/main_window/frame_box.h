// A frame as the layout draws it: an engraved rectangle with its caption set into the top edge.
#pragma once

#include <QGroupBox>

namespace quarn::main_window {

// The toolkit's own group box would set the caption above the rectangle and fill it with a
// darker face, under which the flat captions and the calculation sheet would stand out as lighter
// boxes. This frame paints no face of its own: the window's button face shows through it, as it
// shows around it.
class FrameBox final : public QGroupBox
{
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quarn::main_window
