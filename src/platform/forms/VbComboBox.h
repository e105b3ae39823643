#pragma once
// A combo box. Click is raised only by the operator's pick of an item (from the
// drop-down list with mouse or keyboard, or by stepping with the arrow keys),
// also a pick of the item already shown; never by typing, by Return, by the
// mouse wheel or by code. Typing raises Change, a pick does not; setting the
// text of an editable combo from code raises Change as a text box does.
// Adding items never selects one; there is no completer and Return inserts
// nothing. Not editable = a drop-down list whose text is always one item.
// The open list is as wide as its longest item needs (at least the box's
// width). The edit field takes no dropped text (NoDragAndDrop.h).
#include "platform/forms/VbControl.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

class VbComboBox : public QComboBox, public VbControl {
    Q_OBJECT
public:
    explicit VbComboBox(QWidget* parent, bool editable = true);

    QString text() const;
    void setText(const QString& text);

    void addItem(const QString& item);
    void addItems(const QStringList& items);
    // Empties the list and the text; raises nothing.
    void clear();
    int listCount() const { return count(); }
    QString list(int index) const;
    // The picked item, -1 when the text is not the picked item's text.
    int listIndex() const;
    // Code: raises neither Click nor Change.
    void setListIndex(int index);

    void showPopup() override;

signals:
    void Change();
    void Click();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void onTextEdited();
    void rememberText();

    QString text_;
};
