#include "virelolomv1.h"

#include <QDomDocument>
#include <QFile>

VireloLOMV1::VireloLOMV1() : QObject(nullptr) {}
VireloLOMV1::~VireloLOMV1() {}

QString VireloLOMV1::roleKey(const QString &role) const
{
    if (role == QLatin1String("author") || role == QLatin1String("auteur"))
        return QStringLiteral("author");
    if (role == QLatin1String("content provider") || role == tr("fournisseur de contenu"))
        return QStringLiteral("content provider");
    return QString();
}

bool VireloLOMV1::vroLOMaddLifeCycleContribution(QString role, vCard entity, QDate date)
{
    const QString key = roleKey(role);
    if (key.isEmpty())
        return false;
    QList<vCard> &cards = m_contribute[key + QLatin1Char(':') + date.toString(Qt::ISODate)];
    if (!cards.contains(entity))
        cards.append(entity);
    return true;
}

QList<QDate> VireloLOMV1::vroLOMgetLifeCycleContributionDates(QString role)
{
    QList<QDate> dates;
    const QString key = roleKey(role);
    for (auto it = m_contribute.cbegin(); it != m_contribute.cend(); ++it)
        if (!key.isEmpty() && it.key().startsWith(key + QLatin1Char(':')))
            dates.append(QDate::fromString(it.key().mid(key.size() + 1), Qt::ISODate));
    return dates;
}

QList<vCard> VireloLOMV1::vroLOMgetLifeCycleContributionEntities(QString role, QDate date)
{
    const QList<vCard> cards = m_contribute.value(role + QLatin1Char(':') + date.toString(Qt::ISODate));
    if (!role.isEmpty() && !cards.isEmpty())
        return cards;
    vCard placeholder;
    placeholder.addLine(vCardLine(QStringLiteral("FN"), tr("Non renseigné"), QList<vCardLineParam>()));
    return QList<vCard>() << placeholder;
}

QStringList VireloLOMV1::vroLOMgetGeneralLanguages()
{
    if (m_languages.isEmpty())
        m_languages << QStringLiteral("fre");
    return m_languages;
}

void VireloLOMV1::vroLOMsetGeneralTitle(QString lang, QString title) { m_title[lang] = QStringList(title); }
QString VireloLOMV1::vroLOMgetGeneralTitle(QString lang) { return m_title.value(lang).value(0); }

bool VireloLOMV1::vroLOMaddGeneralDescription(QString lang, QString text)
{
    if (text.isEmpty() || lang.isEmpty())
        return false;
    if (!m_description[lang].contains(text))
        m_description[lang].append(text);
    return true;
}

QStringList VireloLOMV1::vroLOMgetGeneralDescription(QString lang)
{
    const QStringList l = m_description.value(lang);
    return l.isEmpty() ? QStringList(QString()) : l;
}

bool VireloLOMV1::vroLOMaddGeneralKeyword(QString lang, QString keyword)
{
    if (keyword.isEmpty() || lang.isEmpty())
        return false;
    if (!m_keywords[lang].contains(keyword))
        m_keywords[lang].append(keyword);
    return true;
}

QStringList VireloLOMV1::vroLOMgetGeneralKeywords(QString lang) { return m_keywords.value(lang); }
void VireloLOMV1::vroLOMsetGeneralIdentifierEntry(QString entry) { m_identifierEntry = entry; }
void VireloLOMV1::vroLOMsetTechnicalSize(QString size) { m_size = size; }
QString VireloLOMV1::vroLOMgetTechnicalSize() { return m_size; }

void VireloLOMV1::vroLOMaddTechnicalLocation(QString location)
{
    if (!location.trimmed().isEmpty() && !m_locations.contains(location))
        m_locations.append(location);
}

QStringList VireloLOMV1::vroLOMgetTechnicalLocations()
{
    QStringList l;
    if (!m_locations.contains(m_identifierEntry))
        l << m_identifierEntry;
    return l + m_locations;
}

namespace {
void writeLangString(QDomDocument &doc, QDomElement &parent, const QString &tag,
                     const QMap<QString, QStringList> &map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        for (const QString &text : it.value()) {
            QDomElement e = doc.createElement(tag);
            e.setAttribute(QStringLiteral("language"), it.key());
            e.appendChild(doc.createTextNode(text));
            parent.appendChild(e);
        }
}
} // namespace

QByteArray VireloLOMV1::vroLOMexportAsXML()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("lom"));
    doc.appendChild(root);
    for (const QString &l : m_languages) {
        QDomElement e = doc.createElement(QStringLiteral("language"));
        e.appendChild(doc.createTextNode(l));
        root.appendChild(e);
    }
    writeLangString(doc, root, QStringLiteral("title"), m_title);
    writeLangString(doc, root, QStringLiteral("description"), m_description);
    writeLangString(doc, root, QStringLiteral("keyword"), m_keywords);
    for (auto it = m_contribute.cbegin(); it != m_contribute.cend(); ++it)
        for (const vCard &card : it.value()) {
            QDomElement e = doc.createElement(QStringLiteral("contribute"));
            e.setAttribute(QStringLiteral("key"), it.key());
            e.appendChild(doc.createTextNode(QString::fromUtf8(card.toByteArray(0))));
            root.appendChild(e);
        }
    QDomElement size = doc.createElement(QStringLiteral("size"));
    size.appendChild(doc.createTextNode(m_size));
    root.appendChild(size);
    for (const QString &l : vroLOMgetTechnicalLocations()) {
        QDomElement e = doc.createElement(QStringLiteral("location"));
        e.appendChild(doc.createTextNode(l));
        root.appendChild(e);
    }
    return doc.toByteArray(1);
}

bool VireloLOMV1::vroLOMimportXML(QByteArray xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        return false;
    m_languages.clear();
    m_title.clear();
    m_description.clear();
    m_keywords.clear();
    m_contribute.clear();
    m_locations.clear();
    m_size.clear();
    m_identifierEntry.clear();
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString lang = e.attribute(QStringLiteral("language"));
        if (e.tagName() == QLatin1String("language"))
            m_languages << e.text();
        else if (e.tagName() == QLatin1String("title"))
            m_title[lang] = QStringList(e.text());
        else if (e.tagName() == QLatin1String("description"))
            m_description[lang] << e.text();
        else if (e.tagName() == QLatin1String("keyword"))
            m_keywords[lang] << e.text();
        else if (e.tagName() == QLatin1String("contribute"))
            m_contribute[e.attribute(QStringLiteral("key"))] << vCard::fromByteArray(e.text().toUtf8()).first();
        else if (e.tagName() == QLatin1String("size"))
            m_size = e.text();
        else if (e.tagName() == QLatin1String("location"))
            vroLOMaddTechnicalLocation(e.text());
    }
    return true;
}

bool VireloLOMV1::vroLOMimportFromFile(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return vroLOMimportXML(file.readAll());
}
