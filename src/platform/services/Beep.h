#pragma once
// The warning sound as a service: a control that refuses a key beeps through
// Beep(); tests install a counting double that hears it without a sound.
class BeepService {
public:
    virtual ~BeepService() = default;
    virtual void beep() = 0;
};

// Sounds the warning through the installed service (the desktop's bell by default).
void Beep();

// Installs a service; nullptr restores the real one. The caller keeps ownership.
void SetBeepService(BeepService* service);

// Counts the beeps instead of sounding them.
class CountingBeep : public BeepService {
public:
    CountingBeep();           // installs itself
    ~CountingBeep() override; // restores the real service
    void beep() override { ++count_; }
    int count() const { return count_; }
    void clear() { count_ = 0; }

private:
    int count_ = 0;
};
