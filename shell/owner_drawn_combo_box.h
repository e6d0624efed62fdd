#pragma once

#include <QComboBox>

namespace spinfolio {

/// A drop-down whose closed box shows its chosen row painted by its item delegate, as the open
/// list shows it.
class OwnerDrawnComboBox final : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace spinfolio
