#pragma once
// The main window's vertical menu: captioned groups of captioned items, one
// group open at a time. A click on an item reports its group and item number
// (both counted from 1).
#include <QStringList>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

class VerticalMenu : public QWidget {
    Q_OBJECT
public:
    explicit VerticalMenu(QWidget* parent = nullptr);

    // Adds a group; returns its number.
    int addGroup(const QString& caption, const QStringList& items);
    int groupCount() const { return groups_.size(); }
    int openGroup() const { return open_; }
    void setOpenGroup(int group);
    // The button of an item (tests click it); nullptr when there is none.
    QPushButton* itemButton(int group, int item) const;
    QPushButton* groupButton(int group) const;

signals:
    void ItemClick(int group, int item);

private:
    struct Group {
        QPushButton* header = nullptr;
        QWidget* body = nullptr;
        QList<QPushButton*> items;
    };
    QList<Group> groups_;
    QVBoxLayout* layout_ = nullptr;
    int open_ = 0;
};
