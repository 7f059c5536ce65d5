// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/AudioSinkOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "platform/qt/WaveData.h"

namespace quorvel {

namespace {

// Room for a whole cue, so that it is usually handed over in one write.
constexpr int BufferMs = 1000;
// While a sound is not all handed over, how often the device is offered more.
constexpr int FeedIntervalMs = 10;

QAudioFormat outputFormat() {
    QAudioFormat format;
    format.setSampleRate(OutputSampleRate);
    format.setChannelCount(OutputChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

AudioSinkOutput::AudioSinkOutput() {
    feeder_.setInterval(FeedIntervalMs);
    QObject::connect(&feeder_, &QTimer::timeout, [this] { feed(); });

    const QAudioFormat format = outputFormat();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return;
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(int(format.bytesForDuration(qint64(BufferMs) * 1000)));
    // A device that stops with an error (the sound server gone) is not written to again:
    // its input goes away with the stop.
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) giveUp();
    });
    input_ = sink_->start();
    if (!input_ || sink_->error() != QAudio::NoError) giveUp();
}

AudioSinkOutput::~AudioSinkOutput() {
    feeder_.stop();
    if (sink_) sink_->stop();
}

bool AudioSinkOutput::start(const QByteArray& frames) {
    if (!input_) return false;
    // A sound still being handed over is cut off by the next cue.
    pending_ = frames;
    handedOver_ = 0;
    feed();
    return input_ != nullptr;
}

void AudioSinkOutput::feed() {
    if (!input_) return;
    const qsizetype room = qMin<qsizetype>(sink_->bytesFree(), pending_.size() - handedOver_);
    if (room > 0) {
        const qint64 written = input_->write(pending_.constData() + handedOver_, room);
        if (written < 0) return giveUp();
        handedOver_ += written;
    }
    if (handedOver_ < pending_.size()) {
        if (!feeder_.isActive()) feeder_.start();
    } else {
        feeder_.stop();
        pending_.clear();
        handedOver_ = 0;
    }
}

void AudioSinkOutput::giveUp() {
    input_ = nullptr;
    feeder_.stop();
    pending_.clear();
    handedOver_ = 0;
}

}  // namespace quorvel
