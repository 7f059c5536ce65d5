// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SoundPlayer.h"

#include <QElapsedTimer>
#include <QFile>

#include "platform/qt/SoundOutput.h"

namespace quorvel {

// Turns a cue into frames handed to the audio output and a hold time for the caller. start gets
// the cue's frames and length from load, which reads and parses the resource at the first request,
// then asks for the output and passes the frames on. When any of these steps fails, the hold is 0.
QString SoundPlayer::resourcePath(SoundId sound) {
    return QStringLiteral(":/sounds/") + soundName(sound) + QStringLiteral(".wav");
}

const std::optional<SoundPlayer::Loaded>& SoundPlayer::load(SoundId sound) {
    auto found = loaded_.find(sound);
    if (found != loaded_.end()) return found->second;

    std::optional<Loaded> loaded;
    QFile file(resourcePath(sound));
    if (file.open(QIODevice::ReadOnly)) {
        if (const std::optional<WaveData> wave = parseWave(file.readAll()))
            loaded = Loaded{toOutputFrames(*wave), wave->durationMs};
    }
    // Failures are stored too, so they are not retried. Later insertions leave references into a
    // std::map valid.
    return loaded_.emplace(sound, std::move(loaded)).first->second;
}

int SoundPlayer::start(SoundId sound) {
    // The hold counts from the cue: opening the device at the first cue is part of it.
    QElapsedTimer sinceCue;
    sinceCue.start();
    const std::optional<Loaded>& loaded = load(sound);
    if (!loaded) return 0;
    SoundOutput* output = output_ ? output_() : nullptr;
    if (!output || !output->start(loaded->frames)) return 0;
    // A 1000 ms sound whose start took 300 ms gives 700; a start slower than the sound gives 0,
    // not a negative hold.
    return qMax(0, loaded->durationMs - int(sinceCue.elapsed()));
}

}  // namespace quorvel
