/*
 * Builds an empty ScoLOMFR record by filling the vocabularies that the record's add, set and read
 * operations check values against. Each vocabulary is a map from the key stored in the record to
 * the label shown to the user. Fixed word lists are marked for translation and handed to
 * vroLOMfillVocabulary, and six of the maps first receive an empty key for "not filled in". The
 * work is repeated for each record constructed, and the labels use the translation in force at
 * that moment. The element prefix set here must match the one vroLOMwriteHeader declares on the
 * root.
 */
#include "vireloscolomfrv1.h"

// The vocabularies of the ScoLOMFR profile, in the order the profile lists them.

VireloSCOLOMFrV1::VireloSCOLOMFrV1()
    : VireloLOMFrV1()
    , m_scolomfrElementPrefix(QStringLiteral("scolomfr:"))
{
    // The empty key gives a form something to show for an unfilled field. It is never stored in
    // the general resource types, because addToList turns an empty key down. QObject::tr reads its
    // source text as UTF-8, so this file has to stay in that encoding for the accented words to
    // survive.
    m_scolomfrGeneralResourceTypeVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseignée"));
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the plain literal
    // in the array, so these are the untranslated words. The context "QObject" has to be the one
    // used when the label is looked up, otherwise no translation is found. A spelling serves both
    // as key and as translation source: changing one loses its translation, and records already
    // written with the old spelling no longer match. Near neighbours such as "tableau" and
    // "tableau (art)" are separate keys, since keys are compared whole.
    static const char *const generalResourceTypes[] = {
        QT_TRANSLATE_NOOP("QObject", "annuaire"),
        QT_TRANSLATE_NOOP("QObject", "article"),
        QT_TRANSLATE_NOOP("QObject", "atlas"),
        QT_TRANSLATE_NOOP("QObject", "banque de vidéos"),
        QT_TRANSLATE_NOOP("QObject", "banque d'images"),
        QT_TRANSLATE_NOOP("QObject", "base de données"),
        QT_TRANSLATE_NOOP("QObject", "bibliographie/sitographie"),
        QT_TRANSLATE_NOOP("QObject", "carte"),
        QT_TRANSLATE_NOOP("QObject", "carte heuristique et conceptuelle"),
        QT_TRANSLATE_NOOP("QObject", "chronologie"),
        QT_TRANSLATE_NOOP("QObject", "collection de documents"),
        QT_TRANSLATE_NOOP("QObject", "collection de données"),
        QT_TRANSLATE_NOOP("QObject", "compte rendu"),
        QT_TRANSLATE_NOOP("QObject", "conférence"),
        QT_TRANSLATE_NOOP("QObject", "diaporama"),
        QT_TRANSLATE_NOOP("QObject", "dossier technique"),
        QT_TRANSLATE_NOOP("QObject", "feuille de calcul"),
        QT_TRANSLATE_NOOP("QObject", "image numérique"),
        QT_TRANSLATE_NOOP("QObject", "livre numérique"),
        QT_TRANSLATE_NOOP("QObject", "maquette/prototype"),
        QT_TRANSLATE_NOOP("QObject", "norme"),
        QT_TRANSLATE_NOOP("QObject", "jeu de données"),
        QT_TRANSLATE_NOOP("QObject", "note"),
        QT_TRANSLATE_NOOP("QObject", "objet"),
        QT_TRANSLATE_NOOP("QObject", "objet 3D"),
        QT_TRANSLATE_NOOP("QObject", "ouvrage"),
        QT_TRANSLATE_NOOP("QObject", "partition"),
        QT_TRANSLATE_NOOP("QObject", "photographie"),
        QT_TRANSLATE_NOOP("QObject", "podcast"),
        QT_TRANSLATE_NOOP("QObject", "présentation multimédia"),
        QT_TRANSLATE_NOOP("QObject", "programme scolaire"),
        QT_TRANSLATE_NOOP("QObject", "rapport"),
        QT_TRANSLATE_NOOP("QObject", "référentiel de compétences"),
        QT_TRANSLATE_NOOP("QObject", "schéma/graphique"),
        QT_TRANSLATE_NOOP("QObject", "site web"),
        QT_TRANSLATE_NOOP("QObject", "tableau"),
        QT_TRANSLATE_NOOP("QObject", "web média"),
        QT_TRANSLATE_NOOP("QObject", "bande dessinée"),
        QT_TRANSLATE_NOOP("QObject", "biographie"),
        QT_TRANSLATE_NOOP("QObject", "dossier documentaire"),
        QT_TRANSLATE_NOOP("QObject", "exposition"),
        QT_TRANSLATE_NOOP("QObject", "film"),
        QT_TRANSLATE_NOOP("QObject", "objet physique"),
        QT_TRANSLATE_NOOP("QObject", "partition musicale"),
        QT_TRANSLATE_NOOP("QObject", "périodique"),
        QT_TRANSLATE_NOOP("QObject", "tableau (art)"),
};
    // The call passes neither a count nor an end marker, so the length can come only from the
    // array's type. Hand over the array itself, not a pointer to its first element. A word can be
    // added by adding a line to the array, with no number to adjust.
    vroLOMfillVocabulary(m_scolomfrGeneralResourceTypeVocabulary, generalResourceTypes);

    // This goes into an inherited vocabulary, which is possible because the base constructor has
    // already run. The role therefore sits beside the LOMFR roles instead of in a map of its own,
    // and is not tied to SCOLOMFR_SOURCE by the code here. Inserting a key that is already there
    // would replace its label.
    m_contributeRoleVocabulary.insert(QStringLiteral("diffuseur/distributeur"), QObject::tr("diffuseur/distributeur"));

    // The masculine "Non renseigné" and the feminine "Non renseignée" are two different source
    // texts, so each needs its own translation.
    m_scolomfrLearningResourceTypeVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    // These words are looked up before the LOMFR ones in vroLOMaddEducationalLearningResourceType.
    // Adding a word that LOMFR also knows would move it to the ScoLOMFR source from then on, while
    // records already written keep the other source.
    static const char *const learningResourceTypes[] = {
        QT_TRANSLATE_NOOP("QObject", "étude de cas"),
        QT_TRANSLATE_NOOP("QObject", "jeu éducatif"),
        QT_TRANSLATE_NOOP("QObject", "manuel d'enseignement"),
        QT_TRANSLATE_NOOP("QObject", "production d'élève"),
        QT_TRANSLATE_NOOP("QObject", "annales"),
        QT_TRANSLATE_NOOP("QObject", "cyberquête"),
        QT_TRANSLATE_NOOP("QObject", "méthode de langues"),
        QT_TRANSLATE_NOOP("QObject", "témoignage pédagogique"),
};
    // A QMap is ordered by key, so the order of the array is not the order in which the vocabulary
    // is listed. QString compares character codes, which puts "étude de cas" after "témoignage
    // pédagogique" although it stands first above, and puts the empty key before all others.
    vroLOMfillVocabulary(m_scolomfrLearningResourceTypeVocabulary, learningResourceTypes);

    // Activities are not added through addToList: vroLOMFraddEducationalActivity checks this map
    // and hands whatever it does not find to the LOMFR record.
    m_scolomfrActivityVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseignée"));
    // A single word is enough for the profile to claim it: "expérimenter" is stored as
    // "ScoLOMFRv1.0;expérimenter" in the inherited activity list, next to the LOMFR activities.
    static const char *const activities[] = {
        QT_TRANSLATE_NOOP("QObject", "expérimenter"),
};
    vroLOMfillVocabulary(m_scolomfrActivityVocabulary, activities);

    // Not to be confused with the key "non précisé" below. That one is an ordinary place, which is
    // stored and written to the XML, whereas the empty key stands for no answer and is refused by
    // addToList.
    m_scolomfrPlaceVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    // The same word may appear in more than one vocabulary, as "en entreprise" does here and among
    // the methods. The maps are separate and each add method consults its own, so the word ends up
    // in the list of the field it was given for.
    static const char *const places[] = {
        QT_TRANSLATE_NOOP("QObject", "en amphithéâtre"),
        QT_TRANSLATE_NOOP("QObject", "en atelier"),
        QT_TRANSLATE_NOOP("QObject", "en atelier de pédagogie personnalisée"),
        QT_TRANSLATE_NOOP("QObject", "en CDI"),
        QT_TRANSLATE_NOOP("QObject", "en salle de classe"),
        QT_TRANSLATE_NOOP("QObject", "en établissement"),
        QT_TRANSLATE_NOOP("QObject", "espace dédié à une pratique spécifique"),
        QT_TRANSLATE_NOOP("QObject", "en établissement socioculturel"),
        QT_TRANSLATE_NOOP("QObject", "en bibliothèque médiathèque"),
        QT_TRANSLATE_NOOP("QObject", "en musée"),
        QT_TRANSLATE_NOOP("QObject", "hors établissement"),
        QT_TRANSLATE_NOOP("QObject", "en installation de loisirs"),
        QT_TRANSLATE_NOOP("QObject", "en installation sportive"),
        QT_TRANSLATE_NOOP("QObject", "en laboratoire"),
        QT_TRANSLATE_NOOP("QObject", "en laboratoire de langues"),
        QT_TRANSLATE_NOOP("QObject", "en milieu familial"),
        QT_TRANSLATE_NOOP("QObject", "en milieu professionnel"),
        QT_TRANSLATE_NOOP("QObject", "en entreprise"),
        QT_TRANSLATE_NOOP("QObject", "non précisé"),
        QT_TRANSLATE_NOOP("QObject", "en salle informatique"),
        QT_TRANSLATE_NOOP("QObject", "en salle multimédia"),
        QT_TRANSLATE_NOOP("QObject", "en mobilité"),
};
    // Without a matching translation QObject::tr returns the source text, so label and key are
    // then the same. With one they differ, and addToList accepts either of them when a place is
    // added.
    vroLOMfillVocabulary(m_scolomfrPlaceVocabulary, places);

    // As with the places, this entry serves the display only; an unanswered method leaves no
    // element in the XML.
    m_scolomfrMethodVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseignée"));
    // Case counts in the comparison: "TPE" is a key and "tpe" is not. Capitals also sort before
    // small letters, so "PAC" is listed ahead of "aide didactique".
    static const char *const methods[] = {
        QT_TRANSLATE_NOOP("QObject", "PAC"),
        QT_TRANSLATE_NOOP("QObject", "partenariat électronique interécoles"),
        QT_TRANSLATE_NOOP("QObject", "projets interétablissement"),
        QT_TRANSLATE_NOOP("QObject", "liaison primaire-collège"),
        QT_TRANSLATE_NOOP("QObject", "liaison collège-lycée"),
        QT_TRANSLATE_NOOP("QObject", "séjour pédagogique"),
        QT_TRANSLATE_NOOP("QObject", "sortie culturelle"),
        QT_TRANSLATE_NOOP("QObject", "spectacle"),
        QT_TRANSLATE_NOOP("QObject", "sortie pédagogique"),
        QT_TRANSLATE_NOOP("QObject", "TIPE"),
        QT_TRANSLATE_NOOP("QObject", "TPE"),
        QT_TRANSLATE_NOOP("QObject", "travail de recherche"),
        QT_TRANSLATE_NOOP("QObject", "travail en interdisciplinarité"),
        QT_TRANSLATE_NOOP("QObject", "IDD"),
        QT_TRANSLATE_NOOP("QObject", "PPCP"),
        QT_TRANSLATE_NOOP("QObject", "travaux dirigés"),
        QT_TRANSLATE_NOOP("QObject", "travaux pratiques"),
        QT_TRANSLATE_NOOP("QObject", "à distance"),
        QT_TRANSLATE_NOOP("QObject", "aide didactique"),
        QT_TRANSLATE_NOOP("QObject", "aide didactique individualisée"),
        QT_TRANSLATE_NOOP("QObject", "échange pédagogique de classes"),
        QT_TRANSLATE_NOOP("QObject", "en alternance"),
        QT_TRANSLATE_NOOP("QObject", "en autonomie"),
        QT_TRANSLATE_NOOP("QObject", "en classe entière"),
        QT_TRANSLATE_NOOP("QObject", "en collaboration"),
        QT_TRANSLATE_NOOP("QObject", "en entreprise"),
        QT_TRANSLATE_NOOP("QObject", "PFMP (CAP)"),
        QT_TRANSLATE_NOOP("QObject", "PFE (BTS)"),
        QT_TRANSLATE_NOOP("QObject", "visite d'entreprise"),
        QT_TRANSLATE_NOOP("QObject", "en groupe"),
        QT_TRANSLATE_NOOP("QObject", "en groupe de compétences"),
        QT_TRANSLATE_NOOP("QObject", "en ligne"),
        QT_TRANSLATE_NOOP("QObject", "étude dirigée"),
        QT_TRANSLATE_NOOP("QObject", "modalité mixte"),
        QT_TRANSLATE_NOOP("QObject", "en milieu professionel"),
        QT_TRANSLATE_NOOP("QObject", "en tutorat"),
};
    // The educational category reader sends the text of each "scolomfr:educationalMethod" value
    // through this map, so a word removed from the array is dropped from existing records when
    // they are read again.
    vroLOMfillVocabulary(m_scolomfrMethodVocabulary, methods);

    // A form can offer this entry to mean no tool. Choosing it adds nothing, and it does not
    // remove tools added earlier; vroSCOLOMFrclearEducationalTools does that.
    m_scolomfrToolVocabulary.insert(QStringLiteral(""), QObject::tr("Non renseigné"));
    // Apostrophes are part of the key. "logiciel d’édition et de gestion d’exercices" is spelled
    // with typographic ones and the other entries with straight ones, so text compared with these
    // keys must use the same character. "atlas", "base de données" and "podcast" also occur among
    // the general resource types, where they are separate entries.
    static const char *const tools[] = {
        QT_TRANSLATE_NOOP("QObject", "logiciels RIP"),
        QT_TRANSLATE_NOOP("QObject", "logiciel système et de programmation"),
        QT_TRANSLATE_NOOP("QObject", "système d'exploitation"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de développement d'application"),
        QT_TRANSLATE_NOOP("QObject", "navigateurs Web"),
        QT_TRANSLATE_NOOP("QObject", "logiciel d'application"),
        QT_TRANSLATE_NOOP("QObject", "didacticiel"),
        QT_TRANSLATE_NOOP("QObject", "exerciseur"),
        QT_TRANSLATE_NOOP("QObject", "suite bureautique"),
        QT_TRANSLATE_NOOP("QObject", "logiciel d'aide à l'orientation"),
        QT_TRANSLATE_NOOP("QObject", "logiciel d'animation 2D"),
        QT_TRANSLATE_NOOP("QObject", "logiciel d'animation 3D"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de communication et d'échange"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de dessin assisté par ordinateur"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de gestion de contenu"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de gestion de projet"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de messagerie"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de montage vidéo"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de présentation"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de recherche documentaire"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de traitement de son"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de traitement de tableaux et calculs"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de traitement de texte"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de traitement d'enquête"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de traitement d'image fixe"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de traitement vidéo"),
        QT_TRANSLATE_NOOP("QObject", "logiciel de travail collaboratif"),
        QT_TRANSLATE_NOOP("QObject", "logiciel d'édition Web"),
        QT_TRANSLATE_NOOP("QObject", "logiciel d'image de synthèse"),
        QT_TRANSLATE_NOOP("QObject", "logiciel organisateur des idées"),
        QT_TRANSLATE_NOOP("QObject", "logiciel ou application de lecture"),
        QT_TRANSLATE_NOOP("QObject", "logiciel PAO"),
        QT_TRANSLATE_NOOP("QObject", "logiciel d’édition et de gestion d’exercices"),
        QT_TRANSLATE_NOOP("QObject", "logiciel text-to-speech"),
        QT_TRANSLATE_NOOP("QObject", "moteur de recherche"),
        QT_TRANSLATE_NOOP("QObject", "outil blogue"),
        QT_TRANSLATE_NOOP("QObject", "outil de mise en ligne"),
        QT_TRANSLATE_NOOP("QObject", "outil de modélisation"),
        QT_TRANSLATE_NOOP("QObject", "outil d'encodage"),
        QT_TRANSLATE_NOOP("QObject", "SGBD"),
        QT_TRANSLATE_NOOP("QObject", "SIG"),
        QT_TRANSLATE_NOOP("QObject", "matériel"),
        QT_TRANSLATE_NOOP("QObject", "appareil photographique"),
        QT_TRANSLATE_NOOP("QObject", "baladeur"),
        QT_TRANSLATE_NOOP("QObject", "borne informatique"),
        QT_TRANSLATE_NOOP("QObject", "calculatrice"),
        QT_TRANSLATE_NOOP("QObject", "camescope"),
        QT_TRANSLATE_NOOP("QObject", "classe mobile"),
        QT_TRANSLATE_NOOP("QObject", "écran tactile"),
        QT_TRANSLATE_NOOP("QObject", "machine à commande numérique"),
        QT_TRANSLATE_NOOP("QObject", "matériel de lecture livre numérique"),
        QT_TRANSLATE_NOOP("QObject", "ordinateur"),
        QT_TRANSLATE_NOOP("QObject", "outil de microscopie"),
        QT_TRANSLATE_NOOP("QObject", "PDA"),
        QT_TRANSLATE_NOOP("QObject", "rétroprojecteur"),
        QT_TRANSLATE_NOOP("QObject", "tablette informatique"),
        QT_TRANSLATE_NOOP("QObject", "TBI"),
        QT_TRANSLATE_NOOP("QObject", "vidéoprojecteur"),
        QT_TRANSLATE_NOOP("QObject", "outil de compensation"),
        QT_TRANSLATE_NOOP("QObject", "ressource d'information"),
        QT_TRANSLATE_NOOP("QObject", "atlas"),
        QT_TRANSLATE_NOOP("QObject", "base de données"),
        QT_TRANSLATE_NOOP("QObject", "carte heuristique"),
        QT_TRANSLATE_NOOP("QObject", "cédérom"),
        QT_TRANSLATE_NOOP("QObject", "dictionnaire"),
        QT_TRANSLATE_NOOP("QObject", "glossaire"),
        QT_TRANSLATE_NOOP("QObject", "documentation technique"),
        QT_TRANSLATE_NOOP("QObject", "encyclopédie"),
        QT_TRANSLATE_NOOP("QObject", "ENT"),
        QT_TRANSLATE_NOOP("QObject", "podcast"),
};
    // Like the other maps, this one belongs to the record and not to the class, so each record
    // carries its own labels. Installing another translator later does not change the labels of
    // records that exist already.
    vroLOMfillVocabulary(m_scolomfrToolVocabulary, tools);

    // No empty key is inserted for the relations, unlike the six vocabularies above. An empty
    // relation kind is therefore not claimed by the profile and goes on to the LOMFR record.
    static const char *const relations[] = {
        QT_TRANSLATE_NOOP("QObject", "a pour vignette"),
        QT_TRANSLATE_NOOP("QObject", "a pour logo"),
        QT_TRANSLATE_NOOP("QObject", "a pour aperçu"),
        QT_TRANSLATE_NOOP("QObject", "est l'aperçu de"),
};
    // A relation kind given as "a pour logo" is recognised through this map by its key alone;
    // vroLOMsetRelationKind does no label lookup of its own before turning to the LOMFR record.
    vroLOMfillVocabulary(m_scolomfrRelationVocabulary, relations);

    // This vocabulary gets no empty key either, so an empty purpose receives no source prefix.
    static const char *const purposes[] = {
        QT_TRANSLATE_NOOP("QObject", "label"),
        QT_TRANSLATE_NOOP("QObject", "type de diffusion"),
        QT_TRANSLATE_NOOP("QObject", "enseignement"),
        QT_TRANSLATE_NOOP("QObject", "compétences du socle commun"),
        QT_TRANSLATE_NOOP("QObject", "public cible détaillé"),
        QT_TRANSLATE_NOOP("QObject", "domaine d'enseignement"),
};
    // The map decides only whether a purpose is marked as ScoLOMFR: "label" is passed on as
    // "ScoLOMFRv1.0;label", and a purpose missing from it is passed on unchanged.
    vroLOMfillVocabulary(m_scolomfrClassificationPurposeVocabulary, purposes);
}
