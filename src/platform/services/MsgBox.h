#pragma once
// Message boxes as a service: windows call MsgBox(); tests install a scripted
// double that records every box and answers in turn.
#include <QList>
#include <QString>

#include <functional>

enum class MsgButtons { OkOnly, OkCancel };
enum class MsgIcon { None, Question, Information, Exclamation, Critical };
enum class MsgResult { Ok, Cancel };

struct MsgBoxRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

class MsgBoxService {
public:
    virtual ~MsgBoxService() = default;
    virtual MsgResult show(const MsgBoxRequest& request) = 0;
};

// The program's own title, used by every box that names none.
QString AppTitle();

// Shows a box through the installed service (a real QMessageBox by default).
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OkOnly,
                 MsgIcon icon = MsgIcon::None, const QString& title = AppTitle());

// Installs a service; nullptr restores the real one. The caller keeps ownership.
void SetMsgBoxService(MsgBoxService* service);

// Records every box; answers from a queue (Ok when the queue is empty).
class ScriptedMsgBox : public MsgBoxService {
public:
    ScriptedMsgBox();   // installs itself
    ~ScriptedMsgBox() override; // restores the real service
    MsgResult show(const MsgBoxRequest& request) override;
    void setNextAnswer(MsgResult answer) { answers_.append(answer); }
    const QList<MsgBoxRequest>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); answers_.clear(); }
    // Runs `check` on each box as it is shown, before it is answered: what
    // the program holds while an operator would read the box. Empty: none.
    // clear() keeps it.
    void setWhileShown(std::function<void(const MsgBoxRequest&)> check) { whileShown_ = std::move(check); }

private:
    QList<MsgBoxRequest> shown_;
    QList<MsgResult> answers_;
    std::function<void(const MsgBoxRequest&)> whileShown_;
};
