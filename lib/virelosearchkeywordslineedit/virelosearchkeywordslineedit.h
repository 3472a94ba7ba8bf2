#ifndef VIRELOSEARCHKEYWORDSLINEEDIT_H
#define VIRELOSEARCHKEYWORDSLINEEDIT_H

#include <QLineEdit>
#include <QStringList>

// Stand-in for the keyword search line until its thesaurus look-up is built: a plain line
// that suggests no term.
class VireloSearchKeywordsLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VireloSearchKeywordsLineEdit(QWidget *parent = nullptr);
    ~VireloSearchKeywordsLineEdit() override;

signals:
    // A list of suggested terms has arrived.
    void vroSignalKeywordsDownloaded();

public slots:
    // Searches while the user types (after delayMs) or only on Return.
    void vroSetAutoSearch(bool automatic, int delayMs);
    // The suggested terms of the latest answer.
    QStringList vroGetKeywordsDownloaded();
};

#endif // VIRELOSEARCHKEYWORDSLINEEDIT_H
