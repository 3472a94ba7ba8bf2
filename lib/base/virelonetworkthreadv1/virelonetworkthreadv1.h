#ifndef VIRELONETWORKTHREADV1_H
#define VIRELONETWORKTHREADV1_H

#include <QThread>
#include <QUrl>

// Opens one web address in the user's desktop browser on a short-lived thread, so that
// start-up is not held up by the browser launch. The object deletes itself once done.
class VireloNetworkThreadV1 : public QThread
{
    Q_OBJECT
public:
    explicit VireloNetworkThreadV1(QUrl url, QObject *parent = nullptr);
    ~VireloNetworkThreadV1() override;

    QUrl url() const { return m_url; }

protected:
    // Asks the desktop services to open the address, then arranges the object's deletion.
    void run() override;

private:
    QUrl m_url;
};

#endif // VIRELONETWORKTHREADV1_H
