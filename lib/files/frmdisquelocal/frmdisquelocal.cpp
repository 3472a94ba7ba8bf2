/*
 * Filters a given list of paths with a typed regular expression and shows the matches as icons.
 * Each search empties the list, tests every path and looks up the thumbnail already in the
 * desktop's cache; none is made here.
 */
#include "frmdisquelocal.h"
#include "ui_frmdisquelocal.h"

#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QListWidgetItem>
#include <QRegularExpression>
#include <QUrl>

frmDisqueLocal::frmDisqueLocal(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::frmDisqueLocal)
{
    ui->setupUi(this);
    ui->lwSimple->setDragEnabled(true);
    ui->lwSimple->setViewMode(QListView::IconMode);
    ui->lwSimple->setIconSize(QSize(120, 120));
    ui->lwSimple->setSpacing(10);
}

frmDisqueLocal::~frmDisqueLocal()
{
    delete ui;
}

void frmDisqueLocal::setFichiers(const QStringList &paths)
{
    m_fichiers = paths;
}

QString frmDisqueLocal::thumbnailPath(const QString &file)
{
    // The thumbnail standard names a file's thumbnail after the MD5 of its escaped URI.
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toEncoded();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex())
                         + QStringLiteral(".png");
    const QString home = VireloProgramValuesV1::vroHomePath();
    QString cache = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    // The XDG rules have a relative cache path ignored, so it falls back to the home folder as an
    // unset one does.
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = home + QStringLiteral("/.cache");
    const QStringList candidates = { cache + QStringLiteral("/thumbnails/normal/") + name,
                                     home + QStringLiteral("/.thumbnails/normal/") + name };
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

// Connected by setupUi() through its name, so it must keep the button's object name.
void frmDisqueLocal::on_btnRecherche_clicked()
{
    ui->lwSimple->clear();
    // The whole path is tested, folders included. An empty field gives ".*.*", which matches every
    // path.
    const QRegularExpression expression(QStringLiteral(".*") + ui->leRecherche->text().trimmed() + QStringLiteral(".*"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The list is already empty here, so an invalid expression shows no results.
    if (!expression.isValid())
        return;
    QFont font(QStringLiteral("andika"));
    font.setPointSize(10); // readable under the thumbnail
    for (const QString &path : qAsConst(m_fichiers)) {
        if (!expression.match(path).hasMatch())
            continue;
        QListWidgetItem *item = new QListWidgetItem(QFileInfo(path).fileName());
        item->setFont(font);
        const QString thumbnail = thumbnailPath(path);
        item->setIcon(thumbnail.isEmpty() ? QIcon() : QIcon(thumbnail));
        // Inserting at the front reverses the order: paths a, b are shown as b, a.
        ui->lwSimple->insertItem(0, item);
    }
}
