<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>ExerciceAssocieTexte</name>
    <message>
        <source>Associe les textes et les images</source>
        <translation>Match the texts and the pictures</translation>
    </message>
</context>
<context>
    <name>ExerciceAttente</name>
    <message>
        <source>Cet exercice n'est pas encore disponible.</source>
        <translation>This exercise is not available yet.</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>ExerciceEcouteHistoire</name>
    <message>
        <source>Écoute l'histoire</source>
        <translation>Listen to the story</translation>
    </message>
</context>
<context>
    <name>ExerciceEnregistre</name>
    <message>
        <source>Enregistre-toi</source>
        <translation>Record yourself</translation>
    </message>
</context>
<context>
    <name>ExerciceImagesEnOrdre</name>
    <message>
        <source>Remets les images dans l'ordre</source>
        <translation>Put the pictures back in order</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option '%1'.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Problème !!</source>
        <translation>Problem!!</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le module...</source>
        <translation>Unable to open the module...</translation>
    </message>
    <message>
        <source>Impossible de lancer l'exercice spécifié...</source>
        <translation>Unable to start the requested exercise...</translation>
    </message>
    <message>
        <source>Virelo Dunmarsh -- Marbelune</source>
        <translation>Virelo Dunmarsh -- Marbelune</translation>
    </message>
    <message>
        <source>atomique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>collection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>hiérarchique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>linéaire</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>en réseau</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>brouillon</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>définitive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>relue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>inconnue</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>auteur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>diffuseur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>inconnu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>créateur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>modérateur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>contrôleur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>éditeur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>concepteur graphique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>développeur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fournisseur de contenu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>contrôleur technique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>contrôleur pédagogique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rédacteur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>concepteur didactique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>expert conseil</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>actif</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>explicatif</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>mixte</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>exercice</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>simulation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>questionnaire</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>diagramme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>figure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>graphique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>index</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>diapositive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tableau</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>texte narratif</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>examen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>expérience</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>énoncé</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>auto-évaluation</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>lecture</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>enseignant</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>apprenant</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>directeur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>école</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>enseignement supérieur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>entraînement</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>autre</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>très facile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>facile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>moyen</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>difficile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>très difficile</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Non renseigné</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>oui</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>non</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fait partie de</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a des parties</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>est une version de</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>est versionné</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>est le format de</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a un format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>référence</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>est référencé par</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>est fondé sur</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>est la base de</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nécessite</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>est nécessaire pour</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>pré-requis</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>objectif pédagogique</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>niveau de compétence</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>niveau de sécurité</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>compétence</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>champ disciplinaire</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>notion</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>restriction d'accessibilité</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>niveau éducatif détaillé</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VireloFileV1</name>
    <message>
        <source>Erreur d'export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et re-essayez.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erreur de création du fichier d'export !</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Erreur d'écriture de « %1 » dans le fichier %2 : le fichier précédent est conservé.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Impossible de créer le dossier temporaire pour ouvrir le fichier %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Le fichier %1 n'est pas un module lisible (archive zip invalide ou tronquée).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Le fichier %1 est endommagé : sa table des fichiers est illisible.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Le fichier %1 est refusé : il se décompresserait en plus de %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Le dossier « %1 » du module ne peut pas être créé.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 ne peut pas être lu.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 est endommagé.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Le dossier de « %1 » ne peut pas être créé.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>L'élément « %1 » ne peut pas être écrit sur le disque.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 est tronqué ou ne peut pas être écrit.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 est endommagé (somme de contrôle fausse ou contenu tronqué).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Le fichier %1 est endommagé.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fichier VRO non conforme</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Votre fichier vro ne respecte pas la norme, il ne contient pas de vignette.

Nom du fichier:
%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>fournisseur de contenu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1TB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1GB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1MB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1KB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VireloLOMV1</name>
    <message>
        <source>Non renseignée</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Anglais</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Espagnol</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Italien</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allemand</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Arabe</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Néerlandais</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Occitan</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Non renseigné</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>VireloMessageBoxV1</name>
    <message>
        <source>VireloMessageBoxV1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Non</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Oui</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>No debug and No log.</source>
        <translation>No debug and No log.</translation>
    </message>
    <message>
        <source>The user mail adress for authentification. This option must be followed by the --pass option</source>
        <translation>The user mail address for authentication. This option must be followed by the --password option</translation>
    </message>
    <message>
        <source>prenom.nom@exemple.fr</source>
        <translation>firstname.lastname@example.org</translation>
    </message>
    <message>
        <source>The user passworword for authentification.</source>
        <translation>The user password for authentication.</translation>
    </message>
    <message>
        <source>motdepasse</source>
        <translation>password</translation>
    </message>
</context>
</TS>