// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

namespace quorvel {

namespace {

// Beyond the sound's own length, how long a device may take before the wait gives up.
constexpr int SafetyMarginMs = 1000;

}  // namespace

QString SoundPlayer::resourcePath(SoundId sound) {
    return QStringLiteral(":/sounds/") + soundName(sound) + QStringLiteral(".wav");
}

const std::optional<WaveData>& SoundPlayer::load(SoundId sound) {
    auto found = loaded_.find(sound);
    if (found != loaded_.end()) return found->second;

    std::optional<WaveData> wave;
    QFile file(resourcePath(sound));
    if (file.open(QIODevice::ReadOnly)) wave = parseWave(file.readAll());
    return loaded_.emplace(sound, std::move(wave)).first->second;
}

void SoundPlayer::play(SoundId sound) {
    const std::optional<WaveData>& wave = load(sound);
    if (!wave) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wave->format)) return;

    QByteArray samples = wave->samples;  // shared, not copied
    QBuffer source(&samples);
    source.open(QIODevice::ReadOnly);
    QAudioSink sink(device, wave->format);
    QEventLoop loop;
    QElapsedTimer sinceStart;

    // The sink goes idle once it has taken the last bytes; the device may still be
    // sounding them, so the wait lasts at least the sound's own length.
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        if (state == QAudio::StoppedState) {
            loop.quit();
        } else if (state == QAudio::IdleState) {
            const int left = wave->durationMs - int(sinceStart.elapsed());
            QTimer::singleShot(qMax(0, left), &loop, &QEventLoop::quit);
        }
    });
    QTimer::singleShot(wave->durationMs + SafetyMarginMs, &loop, &QEventLoop::quit);

    sinceStart.start();
    sink.start(&source);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState) return;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
}

}  // namespace quorvel
