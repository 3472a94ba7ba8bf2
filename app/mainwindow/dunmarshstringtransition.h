#ifndef DUNMARSHSTRINGTRANSITION_H
#define DUNMARSHSTRINGTRANSITION_H

#include <QAbstractTransition>
#include <QString>

// The main window's transition on a named event: it fires when a DunmarshStringEvent
// posted to its machine carries exactly its name (case counts). The owner sets its target
// and adds it to its source state, which takes it over.
class DunmarshStringTransition : public QAbstractTransition
{
public:
    // A transition without parent that reacts to `name`.
    explicit DunmarshStringTransition(const QString &name);
    ~DunmarshStringTransition() override;

protected:
    // True exactly for a DunmarshStringEvent (type 1011) whose name equals this one's.
    bool eventTest(QEvent *event) override;
    // Nothing to do on the way.
    void onTransition(QEvent *event) override;

private:
    const QString m_value;
};

#endif // DUNMARSHSTRINGTRANSITION_H
