#include "shell/QtPlatform.h"

#include "game/WinMain.h"
#include "shell/Son.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace {
// Dialogs belong to the main window: Qt centres them on it and keeps them on screen.
// While it is hidden they have no parent and are centred on the screen; never on the
// control window, which is small and may sit at the edge of the screen.
QWidget* parentDialogues()
{
    WinMain* w = WinMain::Principale();
    return (w != nullptr && w->isVisible()) ? w : nullptr;
}

// Texts keep the carriage returns of their tables; Qt labels break lines on '\n'.
QString lignes(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}
}

QtPlatform::QtPlatform()
{
    horloge.start();
}

// The sound effects belong to the application object and go with it: the platform is a
// static that outlives it, and an effect must not outlive the application.
QtPlatform::~QtPlatform() = default;

quint64 QtPlatform::ticks()
{
    return static_cast<quint64>(horloge.elapsed()) * 60 / 1000;
}

void QtPlatform::attendre()
{
    QThread::msleep(1);
}

void QtPlatform::traiterEvenements()
{
    QCoreApplication::processEvents();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::messageBox(const QString& texte)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), lignes(texte), QMessageBox::Ok, parentDialogues());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

qint16 QtPlatform::dialogue(const DialogueMessage& d)
{
    QMessageBox box(parentDialogues());
    box.setWindowTitle(QString());
    box.setIcon(d.icone == 1 ? QMessageBox::Warning : QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(lignes(d.message));
    if (!d.explication.isEmpty())
        box.setInformativeText(lignes(d.explication));

    QAbstractButton* action = d.btnAction.isEmpty()
        ? static_cast<QAbstractButton*>(box.addButton(QMessageBox::Ok))
        : static_cast<QAbstractButton*>(box.addButton(d.btnAction, QMessageBox::AcceptRole));
    box.setDefaultButton(qobject_cast<QPushButton*>(action));
    QAbstractButton* annuler = nullptr;
    if (!d.btnAnnuler.isEmpty())
        annuler = box.addButton(d.btnAnnuler, QMessageBox::RejectRole);
    QAbstractButton* alternatif = nullptr;
    if (!d.btnAlternatif.isEmpty())
        alternatif = box.addButton(d.btnAlternatif, QMessageBox::DestructiveRole);
    // Escape always takes the choice that changes nothing, whatever its role.
    const qint16 echap = ReponseEchap(d);
    box.setEscapeButton(echap == 1 ? action : echap == 2 ? annuler : alternatif);

    // The informative label guesses its format: a tag in text from a file or the network
    // would turn it into rich text. Every label of the box shows plain text.
    const auto etiquettes = box.findChildren<QLabel*>();
    for (QLabel* e : etiquettes)
        e->setTextFormat(Qt::PlainText);

    box.exec();
    QAbstractButton* clique = box.clickedButton();
    if (clique == nullptr)
        return 0;
    if (clique == action)
        return 1;
    if (clique == annuler)
        return 2;
    if (clique == alternatif)
        return 3;
    return 0;
}

QSoundEffect* QtPlatform::instanceLibre(const Son& son)
{
    QList<QPointer<QSoundEffect>>& liste = instances[son.nom()];
    liste.removeAll(nullptr);
    for (QSoundEffect* effet : std::as_const(liste)) {
        if (!sonInstanceEnCours(son, effet))
            return effet;
    }
    auto* effet = new QSoundEffect(QCoreApplication::instance());
    effet->setSource(QUrl::fromLocalFile(son.fichier()));
    liste.append(effet);
    return effet;
}

void QtPlatform::jouerSon(Son& son)
{
    if (son.estVide())
        return;
    QSoundEffect* effet = instanceLibre(son);
    effet->setVolume(son.volume() / 100.0);
    effet->play();
    debuts[effet] = horloge.elapsed();
}

bool QtPlatform::sonInstanceEnCours(const Son& son, const QSoundEffect* effet) const
{
    constexpr qint64 Marge = 250;
    if (!effet->isPlaying() || effet->status() == QSoundEffect::Error)
        return false;
    return son.dureeMs() <= 0 || horloge.elapsed() - debuts.value(effet) < son.dureeMs() + Marge;
}

bool QtPlatform::sonEnCours(const Son& son)
{
    const auto liste = instances.value(son.nom());
    for (const QSoundEffect* effet : liste) {
        if (effet != nullptr && sonInstanceEnCours(son, effet))
            return true;
    }
    return false;
}

void QtPlatform::ouvrirUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

QString QtPlatform::choisirFichierAOuvrir(const QString& invite, const QString& dossier, const QString& filtre)
{
    return QFileDialog::getOpenFileName(parentDialogues(), invite, dossier, filtre);
}

QString QtPlatform::choisirFichierAEnregistrer(const QString& invite, const QString& dossier, const QString& nomPropose)
{
    QFileDialog choix(parentDialogues(), invite, dossier);
    choix.setAcceptMode(QFileDialog::AcceptSave);
    choix.setFileMode(QFileDialog::AnyFile);
    // The suggested name's extension is the document type's: a name typed without it
    // gets it, so that the saved file opens again from the desktop and the load chooser.
    const QString suffixe = QFileInfo(nomPropose).suffix();
    if (!suffixe.isEmpty()) {
        choix.setNameFilter(QStringLiteral("*.") + suffixe);
        choix.setDefaultSuffix(suffixe);
    }
    if (!nomPropose.isEmpty())
        choix.selectFile(nomPropose);
    if (choix.exec() != QDialog::Accepted || choix.selectedFiles().isEmpty())
        return QString();
    return choix.selectedFiles().constFirst();
}
