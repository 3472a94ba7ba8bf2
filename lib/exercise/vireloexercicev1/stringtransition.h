#ifndef STRINGTRANSITION_H
#define STRINGTRANSITION_H

#include <QAbstractTransition>
#include <QString>

// A state-machine transition that fires on a StringEvent carrying exactly its text (the
// comparison counts case). Built without source or target: the builder adds it to its source
// state and gives it its target.
class StringTransition : public QAbstractTransition
{
public:
    explicit StringTransition(const QString &text);

    // The text the transition waits for.
    QString value() const { return m_value; }

protected:
    // True exactly for a StringEvent whose text equals the transition's.
    bool eventTest(QEvent *event) override;
    // Nothing: the target state's entry does the work.
    void onTransition(QEvent *event) override;

private:
    QString m_value;
};

#endif // STRINGTRANSITION_H
