#pragma once
// Clipboard data as the X11 clipboard hands it to a box: one object that
// stands for the selection's owner, and every look at it (its formats, its
// text) asks the owner anew. What the owner does once its text has been
// taken decides what later looks see:
// - Goes: it leaves (an owner that answers once, as `xclip -loops 1`): no
//   formats and no text any more, as Qt's X11 clipboard reports an owner
//   that is gone;
// - Changes: another owner takes the selection (a clipboard manager, a copy
//   elsewhere): from then on the text is `later`.
// None: there is no owner at all (an empty clipboard): no formats from the
// start. Image: the owner holds a picture and no text.
// Give it to the clipboard with Install; the clipboard owns it.
#include <QGuiApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStringList>
#include <QVariant>

class OwnerClipboardData : public QMimeData {
public:
    enum class Owner { Goes, Changes, None, Image };

    OwnerClipboardData(Owner owner, QString text, QString later = QString())
        : owner_(owner), text_(std::move(text)), later_(std::move(later))
    {
    }

    // Puts a new owner's data on the clipboard; the clipboard deletes it
    // when its data is next replaced.
    static OwnerClipboardData* Install(Owner owner, const QString& text, const QString& later = QString())
    {
        auto* data = new OwnerClipboardData(owner, text, later);
        QGuiApplication::clipboard()->setMimeData(data);
        return data;
    }

    // How often its text was taken.
    int reads() const { return reads_; }

    QStringList formats() const override
    {
        if (gone())
            return QStringList(); // what Qt's X11 clipboard says of an owner that is gone
        if (owner_ == Owner::Image)
            return {QStringLiteral("image/png")};
        return {QStringLiteral("text/plain")};
    }
    bool hasFormat(const QString& mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        Q_UNUSED(type);
        if (gone() || owner_ == Owner::Image || !mimeType.startsWith(QLatin1String("text/plain")))
            return {};
        return ++reads_ == 1 ? text_ : later_;
    }

private:
    bool gone() const { return owner_ == Owner::None || (owner_ == Owner::Goes && reads_ > 0); }

    Owner owner_;
    QString text_;
    QString later_;
    mutable int reads_ = 0;
};
