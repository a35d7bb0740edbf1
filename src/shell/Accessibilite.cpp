// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Accessibilite.h"

#include "board/PlateauAccessible.h"
#include "board/WControle.h"
#include "shell/WinInfos.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// A label of the about window that opens an address when clicked: a link, named by its
// text (or, for the tool's logo, by the address it opens), with a press action.
class LienAccessible : public QAccessibleWidget {
public:
    LienAccessible(QLabel* lien, WinInfos* fenetre)
        : QAccessibleWidget(lien, QAccessible::Link), fenetre(fenetre)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* l = static_cast<const QLabel*>(widget());
        if (t == QAccessible::Name) {
            if (!l->accessibleName().isEmpty())
                return l->accessibleName();
            return l->text().isEmpty() ? l->toolTip() : l->text();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && fenetre)
            fenetre->ActiverLien(widget());
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPointer<WinInfos> fenetre;
};

}

namespace Accessibilite {

void Installer()
{
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    QAccessible::installFactory(&PlateauAccessible::Fabrique);
    QAccessible::installFactory(&Fabrique);
}

QAccessibleInterface* Fabrique(const QString& classe, QObject* objet)
{
    Q_UNUSED(classe);
    auto* w = qobject_cast<QWidget*>(objet);
    if (w == nullptr)
        return nullptr;
    // The control window's picture of the row: read as the text it is given.
    if (auto* controle = qobject_cast<wControle*>(w->parentWidget()); controle && w == controle->CanvControle())
        return new QAccessibleWidget(w, QAccessible::StaticText);
    if (auto* infos = qobject_cast<WinInfos*>(w->window()); infos && infos->EstUnLien(w))
        return new LienAccessible(static_cast<QLabel*>(w), infos);
    return nullptr;
}

QString SansPoints(const QString& texte)
{
    QString t = texte;
    while (t.endsWith(QChar(0x2026)) || t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.trimmed();
}

}
