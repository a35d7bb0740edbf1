#include "board/DragCanvas.h"

DragCanvas::DragCanvas(QWidget* parent)
    : QWidget(parent)
{
}

DragCanvas::~DragCanvas() = default;

void DragCanvas::Reset()
{
}
