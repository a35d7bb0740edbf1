// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: the least a Qt Widgets program of Pioncode's
// shape does before its first paint, a window with a menu bar and a 266 x 456 painted
// area.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {
class Zone : public QWidget {
public:
    Zone() { setFixedSize(266, 456); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(200, 190, 170));
        p.setBrush(QColor(60, 60, 60));
        for (int y = 30; y < 456; y += 24)
            for (int x = 60; x < 200; x += 28)
                p.drawEllipse(QPoint(x, y), 8, 8);
    }
};
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    QMenu* menu = fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    menu->addAction(QStringLiteral("Nouvelle partie"));
    menu->addAction(QStringLiteral("Quitter"));
    fenetre.menuBar()->addMenu(QStringLiteral("Options"))->addAction(QStringLiteral("Sons"));
    fenetre.setCentralWidget(new Zone);
    fenetre.show();
    return app.exec();
}
