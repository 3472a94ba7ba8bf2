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