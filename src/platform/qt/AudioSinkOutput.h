// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default audio device through one QAudioSink, opened at construction and kept. Sounds
// are handed over as the device takes them; the program never waits for the device's state.

#include <QByteArray>
#include <QTimer>
#include <memory>

#include "platform/qt/SoundOutput.h"

class QAudioSink;
class QIODevice;

namespace quorvel {

class AudioSinkOutput final : public SoundOutput {
public:
    AudioSinkOutput();
    ~AudioSinkOutput() override;

    bool start(const QByteArray& frames) override;

private:
    void feed();
    void giveUp();

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* input_ = nullptr;  // the sink's, while it takes data
    QByteArray pending_;          // what the device has not taken yet
    qsizetype handedOver_ = 0;
    QTimer feeder_;
};

}  // namespace quorvel
