// The calculation sheet box: a read-only multi-line box that holds the sheet exactly as written.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace quarn::main_window {

// The sheet's lines end in CRLF. A Qt text document keeps paragraphs, not line-break characters,
// so the box keeps the sheet text itself: what is read back is what was written, character for
// character, and appending the beam section leaves the slab section untouched. The document only
// displays it.
class SheetBox final : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString sheetText READ sheetText)
public:
    explicit SheetBox(QWidget *parent = nullptr);

    QString sheetText() const { return sheet_; }
    void setSheetText(const QString &sheet);

protected:
    // Copying hands out the selected part of the sheet with its CRLF line breaks.
    QMimeData *createMimeDataFromSelection() const override;

private:
    QString sheet_;
};

} // namespace quarn::main_window
