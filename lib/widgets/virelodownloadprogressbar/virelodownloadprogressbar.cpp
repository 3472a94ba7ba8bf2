/*
 * Turns the progress signals of one network reply into a bar, a speed and a remaining time. The
 * constructor links the download reports and starts the clock; setUploadMode can add the upload
 * reports. Both report slots work out an average speed from elapsedMs() and finish in
 * setLabelText. Cancelling marks the reply, aborts it and closes the widget.
 */
#include "virelodownloadprogressbar.h"

#include "ui_virelodownloadprogressbar.h"
#include "vireloscreenv1/vireloscreenv1.h"

#include <QNetworkReply>
#include <QUrl>

VireloDownloadProgressBar::VireloDownloadProgressBar(QNetworkReply *reply, QWidget *parent)
    : QWidget(parent), ui(new Ui::VireloDownloadProgressBar), m_reply(reply)
{
    ui->setupUi(this);
    if (reply)
        connect(reply, &QNetworkReply::downloadProgress, this,
                &VireloDownloadProgressBar::slotLogicielDownloadInProgress, Qt::UniqueConnection);
    // The clock starts with the bar, not with the first byte, so time spent waiting lowers the
    // average speed.
    m_time.start();
    setLabelText(QString());
    vroCenterWidgetOnScreen(this);
    // A range of 0 to 0 makes QProgressBar show a busy indicator until a report supplies a total.
    ui->VireloDownloadProgressBarProgressBar->setRange(0, 0);
}

VireloDownloadProgressBar::~VireloDownloadProgressBar()
{
    delete ui;
}

bool VireloDownloadProgressBar::setUploadMode(bool upload)
{
    if (!m_reply)
        return true;
    // The unique connection makes repeating a mode harmless. Upload mode leaves the constructor's
    // download link in place.
    if (upload)
        connect(m_reply.data(), &QNetworkReply::uploadProgress, this,
                &VireloDownloadProgressBar::slotLogicielUploadInProgress, Qt::UniqueConnection);
    else
        connect(m_reply.data(), &QNetworkReply::downloadProgress, this,
                &VireloDownloadProgressBar::slotLogicielDownloadInProgress, Qt::UniqueConnection);
    return true;
}

void VireloDownloadProgressBar::setLabelText(const QString &text)
{
    ui->VireloDownloadProgressBarLblTexte->setText(text);
}

qint64 VireloDownloadProgressBar::elapsedMs() const
{
    return m_time.elapsed();
}

void VireloDownloadProgressBar::slotLogicielDownloadInProgress(qlonglong received, qlonglong total)
{
    Q_UNUSED(total)
    qint64 t = 0;
    // The total comes from the reply's headers, not from the signal's argument. An absent,
    // malformed or negative length becomes 0, which means unknown below.
    if (m_reply) {
        const QByteArray header = m_reply->hasRawHeader("Content-length2") ? m_reply->rawHeader("Content-length2")
                                                                         : m_reply->rawHeader("Content-length");
        bool ok = false;
        t = header.trimmed().toLongLong(&ok);
        if (!ok || t < 0)
            t = 0;
    }
    // The bar counts in int, so a total of 3000000000 bytes is held at 2147483647; the text keeps
    // the 64-bit figures.
    m_totalSize = static_cast<int>(qBound<qint64>(0, t, std::numeric_limits<int>::max()));
    const qint64 r = received;

    QProgressBar *bar = ui->VireloDownloadProgressBarProgressBar;
    bar->setValue(static_cast<int>(qBound<qint64>(0, r, std::numeric_limits<int>::max())));
    bar->setMaximum(m_totalSize);
    bar->repaint();

    const qint64 e = elapsedMs();
    // 500000 bytes in 2000 ms give 250 bytes per ms, so 250000 per second; with a total of
    // 2000000, q is 1500000 / 250000 = 6, shown as 7 seconds. Below one byte per ms s is 0, and
    // the test on s prevents a division by zero.
    const qint64 s = e > 0 ? (r / e) * 1000 : 0;
    QString text;
    if (r > 0 && t > 0 && s > 0) {
        const qint64 q = (t - r) / s;
        const bool minutes = q > 60;
        const qint64 figure = minutes ? q / 60 : q + 1;
        const bool inKo = t > 1024;
        text = tr("Temps restant : %1 %2 -- %3 sur %4 %5 (%6 Ko/s)")
                   .arg(figure)
                   .arg(minutes ? tr("minutes") : tr("secondes"))
                   .arg(r >> 10)
                   .arg(inKo ? (t >> 10) : t)
                   .arg(inKo ? tr("Ko") : tr("o"))
                   .arg(s >> 10);
    } else {
        text = tr("Téléchargement en cours : %1 Ko/s").arg(s >> 10);
    }
    setLabelText(text);
}

void VireloDownloadProgressBar::slotLogicielUploadInProgress(qlonglong sent, qlonglong total)
{
    QProgressBar *bar = ui->VireloDownloadProgressBarProgressBar;
    if (total > 0) {
        // The maximum goes first because setValue ignores a value outside the current range.
        bar->setMaximum(static_cast<int>(qMin<qint64>(total, std::numeric_limits<int>::max())));
        bar->setValue(static_cast<int>(qBound<qint64>(0, sent, std::numeric_limits<int>::max())));
    }
    const qint64 e = elapsedMs();
    // Bytes per millisecond serve directly as the Ko/s figure, so q below is Ko divided by Ko/s.
    const qint64 v = e > 0 ? sent / e : 0;
    QString text;
    if (total > 0 && v > 0) {
        const qint64 sentKo = sent / 1024;
        const qint64 totalKo = total >> 10;
        const qint64 q = (totalKo - sentKo) / v;
        const bool minutes = q > 60;
        text = tr("Temps restant : %1 %2 -- %3 sur %4 %5 (%6 Ko/s)")
                   .arg(minutes ? q / 60 : q)
                   .arg(minutes ? tr("minutes") : tr("secondes"))
                   .arg(sentKo)
                   .arg(totalKo)
                   .arg(tr("Ko"))
                   .arg(v);
    } else {
        text = tr("Téléchargement en cours : %1 Ko/s").arg(v);
    }
    setLabelText(text);
}

void VireloDownloadProgressBar::on_VireloDownloadProgressBarBtnCancel_clicked()
{
    if (m_reply) {
        // The sender tells a cancel from a time-out by this mark: both end the reply with
        // the same error.
        m_reply->setProperty("vroCancelledByUser", true);
        // The mark must already be set here, since abort() emits finished() before it returns.
        m_reply->abort();
    }
    close();
}

QByteArray VireloDownloadProgressBar::fileNameFromContentDisposition(const QByteArray &header)
{
    const QList<QByteArray> parts = header.split(';');
    for (const QByteArray &part : parts) {
        const int equals = part.indexOf('=');
        if (equals < 0)
            continue;
        if (part.left(equals).trimmed().toLower() != "filename")
            continue;
        QByteArray value = part.mid(equals + 1).trimmed();
        // A lone quote both starts and ends with a quote; the size test leaves it alone.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return QByteArray::fromPercentEncoding(value);
    }
    return QByteArray();
}
