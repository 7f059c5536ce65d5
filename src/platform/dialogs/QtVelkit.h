// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog-and-file library on Qt widgets: the file selector, the progress meter, the text
// prompt, the number check and the dialogs of the file utilities.

#include <QPointer>

#include "platform/Velkit.h"
#include "platform/dialogs/MeterWidget.h"

namespace quorvel {

class MainSurface;

class QtVelkit final : public Velkit {
public:
    // meterTime paces the meter's repaints; tests pass their own.
    explicit QtVelkit(MeterWidget::TimeSource meterTime = {});
    ~QtVelkit() override;

    // The main window, once it exists: it owns the dialogs, which are centred on it.
    void setSurface(MainSurface* surface) { surface_ = surface; }

    FileChoice fileSelect(const QString& startDirectory, const QString& name, const QString& title,
                          const QString& defaultExtension, int width, int y,
                          FileMode mode) override;
    void meter(int x, int y, int width, int height, MeterColours colours, int percent,
               const QString& title) override;
    QString inputString(const QString& title, const QString& hint, const QString& prompt,
                        const QString& defaultText, int maxLength, int width, int y) override;
    bool checkValue(int min, int max, const QString& text) override;

    std::optional<QString> freeSpace(const QString& title, int width, int y, const QString& drive,
                                     QString& freeBytes) override;
    QString chooseDirectory(const QString& directory, int width, int y) override;
    void copyFiles(const QString& directory, int width, int y) override;
    void killFiles(const QString& directory, int width, int y) override;
    void renameFile(const QString& directory, int width, int y) override;
    void makeFolder(const QString& directory, int width, int y) override;

    // The meter while it is shown, else null.
    MeterWidget* meterWidget() const { return meter_; }

private:
    MainSurface* surface_ = nullptr;
    MeterWidget::TimeSource meterTime_;
    QPointer<MeterWidget> meter_;  // the owner window may take it along when it closes
};

}  // namespace quorvel
