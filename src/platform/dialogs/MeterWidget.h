// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress strip: a title and a percentage over a bar, in the caller's colours.
// It is fed once per item, but its percent changes a hundred times: a value it already
// shows costs a compare, and a new one is painted at most once per frame.

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/Velkit.h"

namespace quorvel {

class MeterWidget final : public QWidget {
    Q_OBJECT
public:
    // Milliseconds from any fixed start; tests pass their own.
    using TimeSource = std::function<qint64()>;
    static constexpr int FrameMs = 16;

    explicit MeterWidget(TimeSource now = {}, QWidget* owner = nullptr);

    // Takes the latest value and paints it now at 0 and 100 and when a frame has passed
    // since the last paint; otherwise a later call (of the same value or another) or paint
    // shows it. Its accessible description is the percent, set when the percent changes.
    void setProgress(int percent, const QString& title, MeterColours colours);

    int percent() const { return percent_; }
    QString title() const { return title_; }
    int paintCount() const { return paintCount_; }
    int paintedPercent() const { return paintedPercent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool shown() const;  // what is painted is what was last given

    TimeSource now_;
    std::optional<qint64> lastPaintAt_;
    int percent_ = 0;
    QString title_;
    MeterColours colours_{};
    int paintCount_ = 0;
    int paintedPercent_ = -1;
    QString paintedTitle_;
    MeterColours paintedColours_{};
};

}  // namespace quorvel
