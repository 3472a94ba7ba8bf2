#include <QObject>
#include <QtPlugin>

// A plugin as the program finds them in "<application directory>/plugins": a root component
// and nothing more.
class VireloSamplePlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.dovrik.virelo.SamplePlugin")
};

#include "virelosampleplugin.moc"
