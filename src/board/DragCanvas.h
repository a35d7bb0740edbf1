#pragma once

#include <QWidget>

// The board canvas: the whole board is a list of sprites drawn through an off-screen buffer.
class DragCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DragCanvas(QWidget* parent = nullptr);
    ~DragCanvas() override;

    // Removes every sprite.
    void Reset();
};
