#pragma once

#include <QWidget>

// A round lamp that is lit while active.
class TiLedRoundX : public QWidget {
  Q_OBJECT

 public:
  explicit TiLedRoundX(QWidget* parent = nullptr);

  bool Active() const { return active_; }
  void SetActive(bool active);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool active_ = false;
};
