// Sounds the program plays: the electric bell's ring, synthesised here (no sound file ships), played
// in a loop with Qt Multimedia. Where the machine has no audio output the bell is silent, but it
// still keeps its playing state, so the rest of the program behaves the same.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

class QSoundEffect;

namespace qm {

// A sound that plays in a loop until stopped.
class LoopingSound {
public:
    virtual ~LoopingSound() = default;
    virtual void setPlaying(bool playing) = 0;
    virtual bool playing() const = 0;
};

// The bell's ring as a complete WAV file (16-bit mono PCM): the hammer striking the gong
// kBellStrikesPerSecond times a second, an exact number of strikes long so it loops without a seam.
inline constexpr int kBellSampleRate = 22050;
inline constexpr int kBellStrikesPerSecond = 20;
QByteArray synthesiseBellWav();

class BellSound final : public LoopingSound {
public:
    BellSound();
    ~BellSound() override;
    BellSound(const BellSound&) = delete;
    BellSound& operator=(const BellSound&) = delete;

    void setPlaying(bool playing) override;
    bool playing() const override { return playing_; }
    // True when the ring is actually heard (an audio output exists and the sound loaded).
    bool audible() const;

private:
    bool prepare();

    bool playing_ = false;
    bool prepared_ = false;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace qm
