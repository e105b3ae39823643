#pragma once
// A captioned group; its children are placed in twips from its top-left corner.
#include "platform/forms/VbControl.h"

#include <QGroupBox>
#include <QString>

class VbFrame : public QGroupBox, public VbControl {
    Q_OBJECT
public:
    explicit VbFrame(QWidget* parent);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};
