/*
 * Builds an accordion-like column in which each group is a header button above a body of item
 * buttons, and only the open group's body is visible. Clicking a header opens its group. Clicking
 * an item emits ItemClick with group and item numbers fixed when the buttons were made.
 */
#include "app/VerticalMenu.h"

#include "app/ToolbarIcons.h"

#include <QPushButton>
#include <QVBoxLayout>

VerticalMenu::VerticalMenu(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ctList_Manage"));
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(1);
    // This stretch stays the layout's last item; addGroup inserts every header and body in front
    // of it.
    layout_->addStretch(1);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x5a, 0x7f, 0xb0));
    setPalette(pal);
}

int VerticalMenu::addGroup(const QString& caption, const QStringList& items)
{
    // Groups are only ever appended, so the number captured in the click lambdas below stays equal
    // to the group's position plus one.
    const int number = groups_.size() + 1;
    Group g;
    g.header = new QPushButton(caption, this);
    g.header->setStyleSheet(QStringLiteral(
        "QPushButton{background:#d9e2ef;border:1px solid #7f93b2;padding:5px;font-weight:bold;}"));
    g.body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(g.body);
    bodyLayout->setContentsMargins(6, 8, 6, 8);
    bodyLayout->setSpacing(10);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QPushButton(MenuItemIcon(items[i]), items[i], g.body);
        b->setIconSize(QSize(32, 32));
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton{color:white;padding:4px;}"
                                        "QPushButton:hover{background:#7895bd;}"));
        const int item = i + 1;
        connect(b, &QPushButton::clicked, this, [this, number, item] { emit ItemClick(number, item); });
        bodyLayout->addWidget(b);
        g.items << b;
    }
    bodyLayout->addStretch(1);
    connect(g.header, &QPushButton::clicked, this, [this, number] { setOpenGroup(number); });
    // Keep the stretch last: insert before it.
    layout_->insertWidget(layout_->count() - 1, g.header);
    // The body gets stretch factor 1, so the visible body takes the spare height; hidden bodies
    // take none.
    layout_->insertWidget(layout_->count() - 1, g.body, 1);
    groups_ << g;
    // The first group added becomes open, and later additions keep the open group. The call also
    // hides the new body unless it belongs to the open group.
    setOpenGroup(open_ == 0 ? 1 : open_);
    return number;
}

void VerticalMenu::setOpenGroup(int group)
{
    // An out-of-range number is ignored and leaves the open group as it was.
    if (group < 1 || group > groups_.size())
        return;
    open_ = group;
    for (int i = 0; i < groups_.size(); ++i)
        groups_[i].body->setVisible(i + 1 == group);
}

QPushButton* VerticalMenu::itemButton(int group, int item) const
{
    if (group < 1 || group > groups_.size())
        return nullptr;
    const auto& items = groups_[group - 1].items;
    return item >= 1 && item <= items.size() ? items[item - 1] : nullptr;
}

QPushButton* VerticalMenu::groupButton(int group) const
{
    return group >= 1 && group <= groups_.size() ? groups_[group - 1].header : nullptr;
}
