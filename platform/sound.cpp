/*
 * Builds a bell sound in memory as a 16-bit mono PCM WAV and plays it on a loop through
 * QSoundEffect. BellSound prepares lazily, on the first call to setPlaying that changes the state:
 * it checks for an audio output, writes the WAV into a temporary folder it keeps, and creates the
 * effect. That attempt is made once; if it fails the bell stays silent, while playing_ still
 * follows the requested state, which audible() combines with the effect's status.
 */
#include "platform/sound.h"

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace qm {

namespace {

void appendLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void appendLe16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

}  // namespace

QByteArray synthesiseBellWav()
{
    // Half a second: ten strikes, each a struck gong whose partials die away before the next.
    const int strike = kBellSampleRate / kBellStrikesPerSecond;
    // One strike length times the strikes per second is about a second of samples (the division
    // can round down); half of that is the sound's length.
    const int samples = strike * kBellStrikesPerSecond / 2;
    struct Partial {
        double hz, amplitude, decay;
    };
    static constexpr Partial partials[] = {{1180.0, 0.55, 45.0}, {2950.0, 0.25, 70.0}, {5400.0, 0.12, 110.0}};
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        // The tail of the previous strike still sounds under the new one.
        double v = 0.0;
        for (int back = 0; back < 2; ++back) {
            // Sums the current strike at i % strike and the previous strike one strike length
            // later, so even the first strike carries a tail and every strike sounds alike.
            const double t = static_cast<double>(i % strike + back * strike) / kBellSampleRate;
            for (const Partial& p : partials)
                v += p.amplitude * std::exp(-p.decay * t) * std::sin(2.0 * std::numbers::pi * p.hz * t);
        }
        // Scaled by 0.6 and clipped to -1..1 before the 16-bit conversion, so loud sums never wrap
        // round.
        const int s = static_cast<int>(std::lround(std::clamp(v * 0.6, -1.0, 1.0) * 32767.0));
        appendLe16(pcm, static_cast<quint16>(static_cast<qint16>(s)));
    }
    QByteArray wav;
    wav.append("RIFF", 4);
    // The RIFF size counts everything after these 8 bytes: 36 header bytes plus the sample data.
    appendLe32(wav, 36 + pcm.size());
    wav.append("WAVEfmt ", 8);
    appendLe32(wav, 16);
    appendLe16(wav, 1);  // PCM
    appendLe16(wav, 1);  // mono
    appendLe32(wav, kBellSampleRate);
    // Bytes per second is the sample rate times 2 bytes per mono 16-bit sample; the next field is
    // that 2-byte block size.
    appendLe32(wav, kBellSampleRate * 2);
    appendLe16(wav, 2);
    appendLe16(wav, 16);
    wav.append("data", 4);
    appendLe32(wav, pcm.size());
    wav.append(pcm);
    return wav;
}

BellSound::BellSound() = default;
BellSound::~BellSound()
{
    if (effect_)
        effect_->stop();
}

bool BellSound::prepare()
{
    // Only the first call tries; later calls report whether that attempt made an effect.
    if (prepared_)
        return effect_ != nullptr;
    prepared_ = true;
    // No output device: stay silent rather than let the audio back end complain at every ring.
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    // Kept as a member, so the file stays on disk as long as the effect may play it.
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid())
        return false;
    const QString path = dir_->filePath(QStringLiteral("bell.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(synthesiseBellWav()) < 0)
        return false;
    file.close();
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
    // Loops until setPlaying(false) or the destructor stops it.
    effect_->setLoopCount(QSoundEffect::Infinite);
    return true;
}

void BellSound::setPlaying(bool playing)
{
    // Only a change of state goes on, so a call that changes nothing never prepares.
    if (playing == playing_)
        return;
    playing_ = playing;
    // playing_ is already updated, so after a failed prepare the requested state is still recorded
    // and audible() answers false.
    if (!prepare())
        return;
    if (playing)
        effect_->play();
    else
        effect_->stop();
}

bool BellSound::audible() const { return playing_ && effect_ && effect_->status() != QSoundEffect::Error; }

}  // namespace qm
