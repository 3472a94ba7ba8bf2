<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr_FR">
<context>
    <name>DunmarshMainWindow</name>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Clique sur la flèche d'une des zones actives pour lancer un exercice.&lt;br/&gt;Tu peux voir les zones actives en appuyant sur la barre d'espace.</source>
        <translation>Click the arrow of an active zone to start an exercise.&lt;br/&gt;You can see the active zones by pressing the space bar.</translation>
    </message>
    <message>
        <source>On y va ?</source>
        <translation>Shall we go?</translation>
    </message>
    <message>
        <source>Veuillez choisir un exercice avant d'imprimer</source>
        <translation>Please choose an exercise before printing</translation>
    </message>
    <message>
        <source>Exercice N°%1 : </source>
        <translation>Exercise No. %1: </translation>
    </message>
    <message>
        <source>Image N°%1 :</source>
        <translation>Picture No. %1:</translation>
    </message>
    <message>
        <source>ta box en ligne (%1)</source>
        <translation>your online box (%1)</translation>
    </message>
</context>
<context>
    <name>DunmarshMainWindowStateMachineV1</name>
    <message>
        <source>DunmarshMainWindow</source>
        <translation>Dunmarsh main window</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Exercices</source>
        <translation>&amp;Exercises</translation>
    </message>
    <message>
        <source>&amp;Langues</source>
        <translation>&amp;Languages</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Utilisateur</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>&amp;Ouvrir un module...</source>
        <translation>&amp;Open a module...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Éditer un module...</source>
        <translation>&amp;Edit a module...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Mode &amp;Démo</source>
        <translation>&amp;Demo mode</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Journal de mes activités</source>
        <translation>My activity &amp;log</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Authentification</source>
        <translation>&amp;Sign in</translation>
    </message>
    <message>
        <source>Im&amp;primer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Imprimer les exercices</source>
        <translation>Print the exercises</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Choisis un module en cliquant sur le bouton &lt;b&gt;Ouverture&lt;/b&gt; du parchemin, les zones de lancement des exercices disponibles deviendront alors actives.</source>
        <translation>Choose a module by clicking the &lt;b&gt;Open&lt;/b&gt; button of the scroll; the zones that start the available exercises will then become active.</translation>
    </message>
    <message>
        <source>On y va ?</source>
        <translation>Shall we go?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Le module est en cours d'enregistrement dans la box.</source>
        <translation>The module is being saved in the box.</translation>
    </message>
    <message>
        <source>Quitter dès que l'enregistrement sera terminé ?</source>
        <translation>Quit as soon as the save has finished?</translation>
    </message>
</context>
<context>
    <name>ExerciceAssocieTexte</name>
    <message>
        <source>Associe images et textes</source>
        <translation>Match pictures and texts</translation>
    </message>
    <message>
        <source>Associer Textes et Images</source>
        <translation>Match Texts and Pictures</translation>
    </message>
    <message>
        <source>&lt;b&gt;Observe&lt;/b&gt; bien les images et retrouve le &lt;b&gt;texte qui correspond&lt;/b&gt; à chacune.</source>
        <translation>&lt;b&gt;Look&lt;/b&gt; carefully at the pictures and find the &lt;b&gt;text that goes&lt;/b&gt; with each one.</translation>
    </message>
    <message>
        <source>Le clic sur la flèche bleue affiche les phrases à associer.</source>
        <translation>Click the blue arrow to see the sentences to match.</translation>
    </message>
    <message>
        <source>Clique sur la coche verte au bout de la phrase qui correspond à cette image. 
Tu peux cliquer sur le point d'interrogation pour l'agrandir.</source>
        <translation>Click the green tick at the end of the sentence that goes with this picture. 
You can click the question mark to make it bigger.</translation>
    </message>
    <message>
        <source>Le bouton de Lecture permet d'entendre la phrase qui correspond.&lt;/br&gt;Tu peux fermer cette fenêtre en cliquant sur la croix.</source>
        <translation>The Play button lets you hear the sentence that goes with it.&lt;/br&gt;You can close this window by clicking the cross.</translation>
    </message>
    <message>
        <source>Les textes sur fond rouge sont mal placés. Tu peux les changer et cliquer sur &lt;b&gt;Vérification&lt;/b&gt; à nouveau.</source>
        <translation>The texts on a red background are in the wrong place. You can change them and click &lt;b&gt;Check&lt;/b&gt; again.</translation>
    </message>
    <message>
        <source>Tu as réussi, passe à la &lt;b&gt;Suite&lt;/b&gt;.</source>
        <translation>Well done, go on to &lt;b&gt;Next&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Voilà, c'était l'ordre correct. Tu peux passer à la &lt;b&gt;Suite&lt;/b&gt;</source>
        <translation>There, that was the right order. You can go on to &lt;b&gt;Next&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Given up</translation>
    </message>
    <message>
        <source>Correction demandée sans avoir proposé de réponse</source>
        <translation>Solution asked for without giving an answer</translation>
    </message>
    <message>
        <source>Correction demandée après %1 proposition de réponse</source>
        <translation>Solution asked for after %1 answer</translation>
    </message>
    <message>
        <source>Correction demandée après %1 propositions de réponse</source>
        <translation>Solution asked for after %1 answers</translation>
    </message>
    <message>
        <source>Bravo, tu as réussi l'exercice du premier coup !</source>
        <translation>Well done, you got the exercise right the first time!</translation>
    </message>
    <message>
        <source>Tu as réussi l'exercice en %1 essais</source>
        <extracomment>%1 est supérieur à 1</extracomment>
        <translation>You got the exercise right in %1 tries</translation>
    </message>
    <message>
        <source>Exercice N°</source>
        <translation>Exercise No.</translation>
    </message>
</context>
<context>
    <name>ExerciceEcouteHistoire</name>
    <message>
        <source>Utilise les boutons de commande sous l'image pour écouter l'histoire.</source>
        <translation>Use the control buttons under the picture to listen to the story.</translation>
    </message>
    <message>
        <source>Ecoute l'histoire</source>
        <translation>Listen to the story</translation>
    </message>
    <message>
        <source>Très facile</source>
        <translation>Very easy</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>Très difficile</source>
        <translation>Very difficult</translation>
    </message>
    <message>
        <source>Fichier original</source>
        <translation>Original file</translation>
    </message>
    <message>
        <source>Mon Fichier</source>
        <translation>My File</translation>
    </message>
    <message>
        <source>Histoire écoutée</source>
        <translation>Story listened to</translation>
    </message>
</context>
<context>
    <name>ExerciceEnregistre</name>
    <message>
        <source>Enregistre-toi</source>
        <translation>Record yourself</translation>
    </message>
    <message>
        <source>Très facile</source>
        <translation>Very easy</translation>
    </message>
    <message>
        <source>Facile</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Moyen</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Difficile</source>
        <translation>Difficult</translation>
    </message>
    <message>
        <source>Très difficile</source>
        <translation>Very difficult</translation>
    </message>
    <message>
        <source>Image suivante</source>
        <translation>Next picture</translation>
    </message>
    <message>
        <source>Enregistre-toi en cliquant sur le point rouge.</source>
        <translation>Record yourself by clicking the red dot.</translation>
    </message>
    <message>
        <source>Clique sur le carré pour arrêter.</source>
        <translation>Click the square to stop.</translation>
    </message>
    <message>
        <source>Clique sur la flèche pour t'écouter.</source>
        <translation>Click the arrow to listen to yourself.</translation>
    </message>
    <message>
        <source>Utilise les boutons de commande pour enregistrer un texte associé à l'image, puis passe à l'image suivante grâce à la télécommande.</source>
        <translation>Use the control buttons to record a text for the picture, then go on to the next picture with the remote control.</translation>
    </message>
    <message>
        <source>Texte N°%1 enregistré</source>
        <translation>Text No. %1 recorded</translation>
    </message>
    <message>
        <source>Image Suivante</source>
        <translation>Next Picture</translation>
    </message>
    <message>
        <source>Écoute</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Tu peux maintenant écouter l'ensemble de ce que tu as enregistré en cliquant sur le premier bouton de la télécommande.</source>
        <translation>You can now listen to everything you recorded by clicking the first button of the remote control.</translation>
    </message>
    <message>
        <source>Voulez-vous écouter ce chapitre ?</source>
        <translation>Do you want to listen to this chapter?</translation>
    </message>
    <message>
        <source>Voulez-vous écouter toute l'histoire ?</source>
        <translation>Do you want to listen to the whole story?</translation>
    </message>
    <message>
        <source>Enregistre-toi !</source>
        <translation>Record yourself!</translation>
    </message>
    <message>
        <source>Fermeture du programme.
Voulez-vous sauvegarder?</source>
        <translation>Closing the program.
Do you want to save?</translation>
    </message>
    <message>
        <source>Tes enregistrements n'ont pas pu être sauvegardés.</source>
        <translation>Your recordings could not be saved.</translation>
    </message>
    <message>
        <source>Fermeture de l'exercice.
Voulez-vous sauvegarder?</source>
        <translation>Closing the exercise.
Do you want to save?</translation>
    </message>
    <message>
        <source>Tes enregistrements sont sauvegardés.</source>
        <translation>Your recordings are saved.</translation>
    </message>
    <message>
        <source>Tes enregistrements sont sauvegardés dans :
%1</source>
        <translation>Your recordings are saved in:
%1</translation>
    </message>
</context>
<context>
    <name>ExerciceImagesEnOrdre</name>
    <message>
        <source>Exercice absent du module</source>
        <translation>Exercise missing from the module</translation>
    </message>
    <message>
        <source>Ce module ne contient aucun exercice de type &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>This module holds no exercise of the kind &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Images en ordre</source>
        <translation>Pictures in order</translation>
    </message>
    <message>
        <source>&lt;b&gt;Observe&lt;/b&gt; bien les images et remets-les en &lt;b&gt;ordre&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Look&lt;/b&gt; carefully at the pictures and put them back in &lt;b&gt;order&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cet exercice a moins de deux images : il n'y a pas d'ordre à retrouver. Clique sur &lt;b&gt;Vérification&lt;/b&gt; pour passer à la suite.</source>
        <translation>This exercise has fewer than two pictures: there is no order to find. Click &lt;b&gt;Check&lt;/b&gt; to go on.</translation>
    </message>
    <message>
        <source>Cet exercice a %1 images, mais le plateau n'en tient que %2 : seules les %2 premières sont à remettre en ordre.</source>
        <translation>This exercise has %1 pictures, but the board only holds %2: only the first %2 are to be put back in order.</translation>
    </message>
    <message>
        <source>Dépose la première image en haut à gauche.</source>
        <translation>Put the first picture at the top left.</translation>
    </message>
    <message>
        <source>Dépose à la suite les autres images dans l'ordre.</source>
        <translation>Put the other pictures after it, in order.</translation>
    </message>
    <message>
        <source>Tu as réussi, passe à la &lt;b&gt;Suite&lt;/b&gt;.</source>
        <translation>Well done, go on to &lt;b&gt;Next&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Les étiquettes sur fond rouge sont mal placées. Tu peux les changer et cliquer sur &lt;b&gt;Vérification&lt;/b&gt; à nouveau.</source>
        <translation>The labels on a red background are in the wrong place. You can move them and click &lt;b&gt;Check&lt;/b&gt; again.</translation>
    </message>
    <message>
        <source>Voilà, c'était l'ordre correct. Tu peux passer à la &lt;b&gt;Suite&lt;/b&gt;</source>
        <translation>There, that was the right order. You can go on to &lt;b&gt;Next&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Abandon</source>
        <translation>Given up</translation>
    </message>
    <message>
        <source>Correction demandée sans avoir proposé de réponse</source>
        <translation>Solution asked for without giving an answer</translation>
    </message>
    <message>
        <source>Correction demandée après %1 proposition de réponse</source>
        <translation>Solution asked for after %1 answer</translation>
    </message>
    <message>
        <source>Correction demandée après %1 propositions de réponse</source>
        <translation>Solution asked for after %1 answers</translation>
    </message>
    <message>
        <source>Bravo, tu as réussi l'exercice du premier coup !</source>
        <translation>Well done, you got the exercise right the first time!</translation>
    </message>
    <message>
        <source>Tu as réussi l'exercice en %1 essais</source>
        <comment>%1 est supérieur à 1</comment>
        <translation>You got the exercise right in %1 tries</translation>
    </message>
</context>
<context>
    <name>ExerciceModule</name>
    <message>
        <source>Aucun micro n'est branché sur cet ordinateur : rien ne peut être enregistré.</source>
        <translation>No microphone is plugged into this computer: nothing can be recorded.</translation>
    </message>
    <message>
        <source>Aucun haut-parleur ni casque n'est disponible sur cet ordinateur : rien ne peut être écouté.</source>
        <translation>No speakers or headphones are available on this computer: nothing can be heard.</translation>
    </message>
    <message>
        <source>Pas de son</source>
        <translation>No sound</translation>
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
    <name>QMessageBox</name>
    <message>
        <source>Échec</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir le fichier spécifié !</source>
        <translation>Unable to open the specified file!</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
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
        <translation>atomic</translation>
    </message>
    <message>
        <source>collection</source>
        <translation>collection</translation>
    </message>
    <message>
        <source>hiérarchique</source>
        <translation>hierarchical</translation>
    </message>
    <message>
        <source>linéaire</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>en réseau</source>
        <translation>networked</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>brouillon</source>
        <translation>draft</translation>
    </message>
    <message>
        <source>définitive</source>
        <translation>final</translation>
    </message>
    <message>
        <source>relue</source>
        <translation>revised</translation>
    </message>
    <message>
        <source>inconnue</source>
        <translation>unavailable</translation>
    </message>
    <message>
        <source>auteur</source>
        <translation>author</translation>
    </message>
    <message>
        <source>diffuseur</source>
        <translation>publisher</translation>
    </message>
    <message>
        <source>inconnu</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>créateur</source>
        <translation>initiator</translation>
    </message>
    <message>
        <source>modérateur</source>
        <translation>terminator</translation>
    </message>
    <message>
        <source>contrôleur</source>
        <translation>validator</translation>
    </message>
    <message>
        <source>éditeur</source>
        <translation>editor</translation>
    </message>
    <message>
        <source>concepteur graphique</source>
        <translation>graphical designer</translation>
    </message>
    <message>
        <source>développeur</source>
        <translation>technical implementer</translation>
    </message>
    <message>
        <source>fournisseur de contenu</source>
        <translation>content provider</translation>
    </message>
    <message>
        <source>contrôleur technique</source>
        <translation>technical validator</translation>
    </message>
    <message>
        <source>contrôleur pédagogique</source>
        <translation>educational validator</translation>
    </message>
    <message>
        <source>rédacteur</source>
        <translation>script writer</translation>
    </message>
    <message>
        <source>concepteur didactique</source>
        <translation>instructional designer</translation>
    </message>
    <message>
        <source>expert conseil</source>
        <translation>subject matter expert</translation>
    </message>
    <message>
        <source>actif</source>
        <translation>active</translation>
    </message>
    <message>
        <source>explicatif</source>
        <translation>expositive</translation>
    </message>
    <message>
        <source>mixte</source>
        <translation>mixed</translation>
    </message>
    <message>
        <source>exercice</source>
        <translation>exercise</translation>
    </message>
    <message>
        <source>simulation</source>
        <translation>simulation</translation>
    </message>
    <message>
        <source>questionnaire</source>
        <translation>questionnaire</translation>
    </message>
    <message>
        <source>diagramme</source>
        <translation>diagram</translation>
    </message>
    <message>
        <source>figure</source>
        <translation>figure</translation>
    </message>
    <message>
        <source>graphique</source>
        <translation>graph</translation>
    </message>
    <message>
        <source>index</source>
        <translation>index</translation>
    </message>
    <message>
        <source>diapositive</source>
        <translation>slide</translation>
    </message>
    <message>
        <source>tableau</source>
        <translation>table</translation>
    </message>
    <message>
        <source>texte narratif</source>
        <translation>narrative text</translation>
    </message>
    <message>
        <source>examen</source>
        <translation>exam</translation>
    </message>
    <message>
        <source>expérience</source>
        <translation>experiment</translation>
    </message>
    <message>
        <source>énoncé</source>
        <translation>problem statement</translation>
    </message>
    <message>
        <source>auto-évaluation</source>
        <translation>self assessment</translation>
    </message>
    <message>
        <source>lecture</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>enseignant</source>
        <translation>teacher</translation>
    </message>
    <message>
        <source>apprenant</source>
        <translation>learner</translation>
    </message>
    <message>
        <source>directeur</source>
        <translation>manager</translation>
    </message>
    <message>
        <source>école</source>
        <translation>school</translation>
    </message>
    <message>
        <source>enseignement supérieur</source>
        <translation>higher education</translation>
    </message>
    <message>
        <source>entraînement</source>
        <translation>training</translation>
    </message>
    <message>
        <source>autre</source>
        <translation>other</translation>
    </message>
    <message>
        <source>très facile</source>
        <translation>very easy</translation>
    </message>
    <message>
        <source>facile</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>moyen</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>difficile</source>
        <translation>difficult</translation>
    </message>
    <message>
        <source>très difficile</source>
        <translation>very difficult</translation>
    </message>
    <message>
        <source>Non renseigné</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <source>fait partie de</source>
        <translation>is part of</translation>
    </message>
    <message>
        <source>a des parties</source>
        <translation>has part</translation>
    </message>
    <message>
        <source>est une version de</source>
        <translation>is version of</translation>
    </message>
    <message>
        <source>est versionné</source>
        <translation>has version</translation>
    </message>
    <message>
        <source>est le format de</source>
        <translation>is format of</translation>
    </message>
    <message>
        <source>a un format</source>
        <translation>has format</translation>
    </message>
    <message>
        <source>référence</source>
        <translation>references</translation>
    </message>
    <message>
        <source>est référencé par</source>
        <translation>is referenced by</translation>
    </message>
    <message>
        <source>est fondé sur</source>
        <translation>is based on</translation>
    </message>
    <message>
        <source>est la base de</source>
        <translation>is basis for</translation>
    </message>
    <message>
        <source>nécessite</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>est nécessaire pour</source>
        <translation>is required by</translation>
    </message>
    <message>
        <source>pré-requis</source>
        <translation>prerequisite</translation>
    </message>
    <message>
        <source>objectif pédagogique</source>
        <translation>educational objective</translation>
    </message>
    <message>
        <source>niveau de compétence</source>
        <translation>skill level</translation>
    </message>
    <message>
        <source>niveau de sécurité</source>
        <translation>security level</translation>
    </message>
    <message>
        <source>compétence</source>
        <translation>competency</translation>
    </message>
    <message>
        <source>champ disciplinaire</source>
        <translation>discipline</translation>
    </message>
    <message>
        <source>notion</source>
        <translation>idea</translation>
    </message>
    <message>
        <source>restriction d'accessibilité</source>
        <translation>accessibility restrictions</translation>
    </message>
    <message>
        <source>niveau éducatif détaillé</source>
        <translation>educational level</translation>
    </message>
    <message>
        <source>ensemble de données</source>
        <translation>dataset</translation>
    </message>
    <message>
        <source>évènement</source>
        <translation>event</translation>
    </message>
    <message>
        <source>logiciel</source>
        <translation>software</translation>
    </message>
    <message>
        <source>objet physique</source>
        <translation>physical object</translation>
    </message>
    <message>
        <source>ressource interactive</source>
        <translation>interactive resource</translation>
    </message>
    <message>
        <source>service</source>
        <translation>service</translation>
    </message>
    <message>
        <source>son</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>text</translation>
    </message>
    <message>
        <source>image fixe</source>
        <translation>still image</translation>
    </message>
    <message>
        <source>image en mouvement</source>
        <translation>moving image</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>démonstration</source>
        <translation>demonstration</translation>
    </message>
    <message>
        <source>évaluation</source>
        <translation>assessment</translation>
    </message>
    <message>
        <source>animation</source>
        <translation>animation</translation>
    </message>
    <message>
        <source>tutoriel</source>
        <translation>tutorial</translation>
    </message>
    <message>
        <source>glossaire</source>
        <translation>glossary</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>guide</translation>
    </message>
    <message>
        <source>matériel de référence</source>
        <translation>reference material</translation>
    </message>
    <message>
        <source>méthodologie</source>
        <translation>methodology</translation>
    </message>
    <message>
        <source>outil</source>
        <translation>tool</translation>
    </message>
    <message>
        <source>scénario pédagogique</source>
        <translation>learning scenario</translation>
    </message>
    <message>
        <source>enseignement primaire</source>
        <translation>primary education</translation>
    </message>
    <message>
        <source>enseignement secondaire</source>
        <translation>secondary education</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>bachelor's degree</translation>
    </message>
    <message>
        <source>master</source>
        <translation>master's degree</translation>
    </message>
    <message>
        <source>doctorat</source>
        <translation>doctorate</translation>
    </message>
    <message>
        <source>formation continue</source>
        <translation>continuing education</translation>
    </message>
    <message>
        <source>formation en entreprise</source>
        <translation>in-company training</translation>
    </message>
    <message>
        <source>animer</source>
        <translation>lead</translation>
    </message>
    <message>
        <source>apprendre</source>
        <translation>learn</translation>
    </message>
    <message>
        <source>collaborer</source>
        <translation>collaborate</translation>
    </message>
    <message>
        <source>communiquer</source>
        <translation>communicate</translation>
    </message>
    <message>
        <source>coopérer</source>
        <translation>cooperate</translation>
    </message>
    <message>
        <source>créer</source>
        <translation>create</translation>
    </message>
    <message>
        <source>échanger</source>
        <translation>exchange</translation>
    </message>
    <message>
        <source>lire</source>
        <translation>read</translation>
    </message>
    <message>
        <source>observer</source>
        <translation>observe</translation>
    </message>
    <message>
        <source>organiser</source>
        <translation>organise</translation>
    </message>
    <message>
        <source>produire</source>
        <translation>produce</translation>
    </message>
    <message>
        <source>publier</source>
        <translation>publish</translation>
    </message>
    <message>
        <source>rechercher</source>
        <translation>search</translation>
    </message>
    <message>
        <source>s'auto-former</source>
        <translation>self-train</translation>
    </message>
    <message>
        <source>s'exercer</source>
        <translation>practise</translation>
    </message>
    <message>
        <source>s'informer</source>
        <translation>get informed</translation>
    </message>
    <message>
        <source>se former</source>
        <translation>train</translation>
    </message>
    <message>
        <source>simuler</source>
        <translation>simulate</translation>
    </message>
    <message>
        <source>s'évaluer</source>
        <translation>self-assess</translation>
    </message>
    <message>
        <source>est associée à</source>
        <translation>is associated with</translation>
    </message>
    <message>
        <source>est la traduction de</source>
        <translation>is translation of</translation>
    </message>
    <message>
        <source>fait l'objet d'une traduction</source>
        <translation>has translation</translation>
    </message>
    <message>
        <source>est la localisation de</source>
        <translation>is localisation of</translation>
    </message>
    <message>
        <source>fait l'objet d'une localisation</source>
        <translation>has localisation</translation>
    </message>
    <message>
        <source>est prérequis de</source>
        <translation>is prerequisite for</translation>
    </message>
    <message>
        <source> a pour prérequis</source>
        <translation> has prerequisite</translation>
    </message>
    <message>
        <source>Non renseignée</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>annuaire</source>
        <translation>directory</translation>
    </message>
    <message>
        <source>article</source>
        <translation>article</translation>
    </message>
    <message>
        <source>atlas</source>
        <translation>atlas</translation>
    </message>
    <message>
        <source>banque de vidéos</source>
        <translation>video bank</translation>
    </message>
    <message>
        <source>banque d'images</source>
        <translation>image bank</translation>
    </message>
    <message>
        <source>base de données</source>
        <translation>database</translation>
    </message>
    <message>
        <source>bibliographie/sitographie</source>
        <translation>bibliography/webography</translation>
    </message>
    <message>
        <source>carte</source>
        <translation>map</translation>
    </message>
    <message>
        <source>carte heuristique et conceptuelle</source>
        <translation>mind map and concept map</translation>
    </message>
    <message>
        <source>chronologie</source>
        <translation>timeline</translation>
    </message>
    <message>
        <source>collection de documents</source>
        <translation>document collection</translation>
    </message>
    <message>
        <source>collection de données</source>
        <translation>data collection</translation>
    </message>
    <message>
        <source>compte rendu</source>
        <translation>account</translation>
    </message>
    <message>
        <source>conférence</source>
        <translation>conference</translation>
    </message>
    <message>
        <source>diaporama</source>
        <translation>slide show</translation>
    </message>
    <message>
        <source>dossier technique</source>
        <translation>technical file</translation>
    </message>
    <message>
        <source>feuille de calcul</source>
        <translation>spreadsheet</translation>
    </message>
    <message>
        <source>image numérique</source>
        <translation>digital image</translation>
    </message>
    <message>
        <source>livre numérique</source>
        <translation>e-book</translation>
    </message>
    <message>
        <source>maquette/prototype</source>
        <translation>mock-up/prototype</translation>
    </message>
    <message>
        <source>norme</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>jeu de données</source>
        <translation>data set</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>objet</source>
        <translation>object</translation>
    </message>
    <message>
        <source>objet 3D</source>
        <translation>3D object</translation>
    </message>
    <message>
        <source>ouvrage</source>
        <translation>book</translation>
    </message>
    <message>
        <source>partition</source>
        <translation>score</translation>
    </message>
    <message>
        <source>photographie</source>
        <translation>photograph</translation>
    </message>
    <message>
        <source>podcast</source>
        <translation>podcast</translation>
    </message>
    <message>
        <source>présentation multimédia</source>
        <translation>multimedia presentation</translation>
    </message>
    <message>
        <source>programme scolaire</source>
        <translation>curriculum</translation>
    </message>
    <message>
        <source>rapport</source>
        <translation>report</translation>
    </message>
    <message>
        <source>référentiel de compétences</source>
        <translation>competency framework</translation>
    </message>
    <message>
        <source>schéma/graphique</source>
        <translation>diagram/chart</translation>
    </message>
    <message>
        <source>site web</source>
        <translation>website</translation>
    </message>
    <message>
        <source>web média</source>
        <translation>web media</translation>
    </message>
    <message>
        <source>bande dessinée</source>
        <translation>comic</translation>
    </message>
    <message>
        <source>biographie</source>
        <translation>biography</translation>
    </message>
    <message>
        <source>dossier documentaire</source>
        <translation>resource pack</translation>
    </message>
    <message>
        <source>exposition</source>
        <translation>exhibition</translation>
    </message>
    <message>
        <source>film</source>
        <translation>film</translation>
    </message>
    <message>
        <source>partition musicale</source>
        <translation>sheet music</translation>
    </message>
    <message>
        <source>périodique</source>
        <translation>periodical</translation>
    </message>
    <message>
        <source>tableau (art)</source>
        <translation>painting</translation>
    </message>
    <message>
        <source>diffuseur/distributeur</source>
        <translation>publisher/distributor</translation>
    </message>
    <message>
        <source>étude de cas</source>
        <translation>case study</translation>
    </message>
    <message>
        <source>jeu éducatif</source>
        <translation>educational game</translation>
    </message>
    <message>
        <source>manuel d'enseignement</source>
        <translation>textbook</translation>
    </message>
    <message>
        <source>production d'élève</source>
        <translation>pupil's work</translation>
    </message>
    <message>
        <source>annales</source>
        <translation>past exam papers</translation>
    </message>
    <message>
        <source>cyberquête</source>
        <translation>webquest</translation>
    </message>
    <message>
        <source>méthode de langues</source>
        <translation>language course</translation>
    </message>
    <message>
        <source>témoignage pédagogique</source>
        <translation>teaching testimony</translation>
    </message>
    <message>
        <source>expérimenter</source>
        <translation>experiment</translation>
    </message>
    <message>
        <source>en amphithéâtre</source>
        <translation>in a lecture theatre</translation>
    </message>
    <message>
        <source>en atelier</source>
        <translation>in a workshop</translation>
    </message>
    <message>
        <source>en atelier de pédagogie personnalisée</source>
        <translation>in a personalised learning workshop</translation>
    </message>
    <message>
        <source>en CDI</source>
        <translation>in the school library (CDI)</translation>
    </message>
    <message>
        <source>en salle de classe</source>
        <translation>in the classroom</translation>
    </message>
    <message>
        <source>en établissement</source>
        <translation>on school premises</translation>
    </message>
    <message>
        <source>espace dédié à une pratique spécifique</source>
        <translation>space dedicated to a specific activity</translation>
    </message>
    <message>
        <source>en établissement socioculturel</source>
        <translation>in a sociocultural centre</translation>
    </message>
    <message>
        <source>en bibliothèque médiathèque</source>
        <translation>in a library or media library</translation>
    </message>
    <message>
        <source>en musée</source>
        <translation>in a museum</translation>
    </message>
    <message>
        <source>hors établissement</source>
        <translation>off school premises</translation>
    </message>
    <message>
        <source>en installation de loisirs</source>
        <translation>in a leisure facility</translation>
    </message>
    <message>
        <source>en installation sportive</source>
        <translation>in a sports facility</translation>
    </message>
    <message>
        <source>en laboratoire</source>
        <translation>in a laboratory</translation>
    </message>
    <message>
        <source>en laboratoire de langues</source>
        <translation>in a language laboratory</translation>
    </message>
    <message>
        <source>en milieu familial</source>
        <translation>at home</translation>
    </message>
    <message>
        <source>en milieu professionnel</source>
        <translation>in the workplace</translation>
    </message>
    <message>
        <source>en entreprise</source>
        <translation>in a company</translation>
    </message>
    <message>
        <source>non précisé</source>
        <translation>unspecified</translation>
    </message>
    <message>
        <source>en salle informatique</source>
        <translation>in a computer room</translation>
    </message>
    <message>
        <source>en salle multimédia</source>
        <translation>in a multimedia room</translation>
    </message>
    <message>
        <source>en mobilité</source>
        <translation>on the move</translation>
    </message>
    <message>
        <source>PAC</source>
        <translation>PAC</translation>
    </message>
    <message>
        <source>partenariat électronique interécoles</source>
        <translation>inter-school e-partnership</translation>
    </message>
    <message>
        <source>projets interétablissement</source>
        <translation>inter-school projects</translation>
    </message>
    <message>
        <source>liaison primaire-collège</source>
        <translation>primary to lower secondary transition</translation>
    </message>
    <message>
        <source>liaison collège-lycée</source>
        <translation>lower to upper secondary transition</translation>
    </message>
    <message>
        <source>séjour pédagogique</source>
        <translation>educational stay</translation>
    </message>
    <message>
        <source>sortie culturelle</source>
        <translation>cultural outing</translation>
    </message>
    <message>
        <source>spectacle</source>
        <translation>show</translation>
    </message>
    <message>
        <source>sortie pédagogique</source>
        <translation>field trip</translation>
    </message>
    <message>
        <source>TIPE</source>
        <translation>TIPE</translation>
    </message>
    <message>
        <source>TPE</source>
        <translation>TPE</translation>
    </message>
    <message>
        <source>travail de recherche</source>
        <translation>research work</translation>
    </message>
    <message>
        <source>travail en interdisciplinarité</source>
        <translation>interdisciplinary work</translation>
    </message>
    <message>
        <source>IDD</source>
        <translation>IDD</translation>
    </message>
    <message>
        <source>PPCP</source>
        <translation>PPCP</translation>
    </message>
    <message>
        <source>travaux dirigés</source>
        <translation>tutorial sessions</translation>
    </message>
    <message>
        <source>travaux pratiques</source>
        <translation>practical work</translation>
    </message>
    <message>
        <source>à distance</source>
        <translation>remotely</translation>
    </message>
    <message>
        <source>aide didactique</source>
        <translation>learning support</translation>
    </message>
    <message>
        <source>aide didactique individualisée</source>
        <translation>individual learning support</translation>
    </message>
    <message>
        <source>échange pédagogique de classes</source>
        <translation>class exchange</translation>
    </message>
    <message>
        <source>en alternance</source>
        <translation>work-study</translation>
    </message>
    <message>
        <source>en autonomie</source>
        <translation>independently</translation>
    </message>
    <message>
        <source>en classe entière</source>
        <translation>whole class</translation>
    </message>
    <message>
        <source>en collaboration</source>
        <translation>collaboratively</translation>
    </message>
    <message>
        <source>PFMP (CAP)</source>
        <translation>PFMP (CAP)</translation>
    </message>
    <message>
        <source>PFE (BTS)</source>
        <translation>PFE (BTS)</translation>
    </message>
    <message>
        <source>visite d'entreprise</source>
        <translation>company visit</translation>
    </message>
    <message>
        <source>en groupe</source>
        <translation>in groups</translation>
    </message>
    <message>
        <source>en groupe de compétences</source>
        <translation>in skill groups</translation>
    </message>
    <message>
        <source>en ligne</source>
        <translation>online</translation>
    </message>
    <message>
        <source>étude dirigée</source>
        <translation>supervised study</translation>
    </message>
    <message>
        <source>modalité mixte</source>
        <translation>blended learning</translation>
    </message>
    <message>
        <source>en milieu professionel</source>
        <translation>in the workplace</translation>
    </message>
    <message>
        <source>en tutorat</source>
        <translation>with tutoring</translation>
    </message>
    <message>
        <source>logiciels RIP</source>
        <translation>RIP software</translation>
    </message>
    <message>
        <source>logiciel système et de programmation</source>
        <translation>system and programming software</translation>
    </message>
    <message>
        <source>système d'exploitation</source>
        <translation>operating system</translation>
    </message>
    <message>
        <source>logiciel de développement d'application</source>
        <translation>application development software</translation>
    </message>
    <message>
        <source>navigateurs Web</source>
        <translation>web browsers</translation>
    </message>
    <message>
        <source>logiciel d'application</source>
        <translation>application software</translation>
    </message>
    <message>
        <source>didacticiel</source>
        <translation>tutorial software</translation>
    </message>
    <message>
        <source>exerciseur</source>
        <translation>drill-and-practice software</translation>
    </message>
    <message>
        <source>suite bureautique</source>
        <translation>office suite</translation>
    </message>
    <message>
        <source>logiciel d'aide à l'orientation</source>
        <translation>career guidance software</translation>
    </message>
    <message>
        <source>logiciel d'animation 2D</source>
        <translation>2D animation software</translation>
    </message>
    <message>
        <source>logiciel d'animation 3D</source>
        <translation>3D animation software</translation>
    </message>
    <message>
        <source>logiciel de communication et d'échange</source>
        <translation>communication and exchange software</translation>
    </message>
    <message>
        <source>logiciel de dessin assisté par ordinateur</source>
        <translation>computer-aided drawing software</translation>
    </message>
    <message>
        <source>logiciel de gestion de contenu</source>
        <translation>content management software</translation>
    </message>
    <message>
        <source>logiciel de gestion de projet</source>
        <translation>project management software</translation>
    </message>
    <message>
        <source>logiciel de messagerie</source>
        <translation>messaging software</translation>
    </message>
    <message>
        <source>logiciel de montage vidéo</source>
        <translation>video editing software</translation>
    </message>
    <message>
        <source>logiciel de présentation</source>
        <translation>presentation software</translation>
    </message>
    <message>
        <source>logiciel de recherche documentaire</source>
        <translation>information retrieval software</translation>
    </message>
    <message>
        <source>logiciel de traitement de son</source>
        <translation>sound processing software</translation>
    </message>
    <message>
        <source>logiciel de traitement de tableaux et calculs</source>
        <translation>spreadsheet software</translation>
    </message>
    <message>
        <source>logiciel de traitement de texte</source>
        <translation>word processing software</translation>
    </message>
    <message>
        <source>logiciel de traitement d'enquête</source>
        <translation>survey processing software</translation>
    </message>
    <message>
        <source>logiciel de traitement d'image fixe</source>
        <translation>still image processing software</translation>
    </message>
    <message>
        <source>logiciel de traitement vidéo</source>
        <translation>video processing software</translation>
    </message>
    <message>
        <source>logiciel de travail collaboratif</source>
        <translation>collaborative work software</translation>
    </message>
    <message>
        <source>logiciel d'édition Web</source>
        <translation>web authoring software</translation>
    </message>
    <message>
        <source>logiciel d'image de synthèse</source>
        <translation>computer-generated imagery software</translation>
    </message>
    <message>
        <source>logiciel organisateur des idées</source>
        <translation>idea organiser software</translation>
    </message>
    <message>
        <source>logiciel ou application de lecture</source>
        <translation>reader or player software or app</translation>
    </message>
    <message>
        <source>logiciel PAO</source>
        <translation>DTP software</translation>
    </message>
    <message>
        <source>logiciel d’édition et de gestion d’exercices</source>
        <translation>exercise authoring and management software</translation>
    </message>
    <message>
        <source>logiciel text-to-speech</source>
        <translation>text-to-speech software</translation>
    </message>
    <message>
        <source>moteur de recherche</source>
        <translation>search engine</translation>
    </message>
    <message>
        <source>outil blogue</source>
        <translation>blogging tool</translation>
    </message>
    <message>
        <source>outil de mise en ligne</source>
        <translation>upload tool</translation>
    </message>
    <message>
        <source>outil de modélisation</source>
        <translation>modelling tool</translation>
    </message>
    <message>
        <source>outil d'encodage</source>
        <translation>encoding tool</translation>
    </message>
    <message>
        <source>SGBD</source>
        <translation>DBMS</translation>
    </message>
    <message>
        <source>SIG</source>
        <translation>GIS</translation>
    </message>
    <message>
        <source>matériel</source>
        <translation>hardware</translation>
    </message>
    <message>
        <source>appareil photographique</source>
        <translation>camera</translation>
    </message>
    <message>
        <source>baladeur</source>
        <translation>portable media player</translation>
    </message>
    <message>
        <source>borne informatique</source>
        <translation>computer kiosk</translation>
    </message>
    <message>
        <source>calculatrice</source>
        <translation>calculator</translation>
    </message>
    <message>
        <source>camescope</source>
        <translation>camcorder</translation>
    </message>
    <message>
        <source>classe mobile</source>
        <translation>mobile classroom</translation>
    </message>
    <message>
        <source>écran tactile</source>
        <translation>touch screen</translation>
    </message>
    <message>
        <source>machine à commande numérique</source>
        <translation>CNC machine</translation>
    </message>
    <message>
        <source>matériel de lecture livre numérique</source>
        <translation>e-book reader</translation>
    </message>
    <message>
        <source>ordinateur</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>outil de microscopie</source>
        <translation>microscopy tool</translation>
    </message>
    <message>
        <source>PDA</source>
        <translation>PDA</translation>
    </message>
    <message>
        <source>rétroprojecteur</source>
        <translation>overhead projector</translation>
    </message>
    <message>
        <source>tablette informatique</source>
        <translation>tablet computer</translation>
    </message>
    <message>
        <source>TBI</source>
        <translation>IWB</translation>
    </message>
    <message>
        <source>vidéoprojecteur</source>
        <translation>video projector</translation>
    </message>
    <message>
        <source>outil de compensation</source>
        <translation>assistive tool</translation>
    </message>
    <message>
        <source>ressource d'information</source>
        <translation>information resource</translation>
    </message>
    <message>
        <source>carte heuristique</source>
        <translation>mind map</translation>
    </message>
    <message>
        <source>cédérom</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>dictionnaire</source>
        <translation>dictionary</translation>
    </message>
    <message>
        <source>documentation technique</source>
        <translation>technical documentation</translation>
    </message>
    <message>
        <source>encyclopédie</source>
        <translation>encyclopaedia</translation>
    </message>
    <message>
        <source>ENT</source>
        <translation>VLE</translation>
    </message>
    <message>
        <source>a pour vignette</source>
        <translation>has thumbnail</translation>
    </message>
    <message>
        <source>a pour logo</source>
        <translation>has logo</translation>
    </message>
    <message>
        <source>a pour aperçu</source>
        <translation>has preview</translation>
    </message>
    <message>
        <source>est l'aperçu de</source>
        <translation>is preview of</translation>
    </message>
    <message>
        <source>label</source>
        <translation>label</translation>
    </message>
    <message>
        <source>type de diffusion</source>
        <translation>distribution type</translation>
    </message>
    <message>
        <source>enseignement</source>
        <translation>teaching</translation>
    </message>
    <message>
        <source>compétences du socle commun</source>
        <translation>common core skills</translation>
    </message>
    <message>
        <source>public cible détaillé</source>
        <translation>detailed target audience</translation>
    </message>
    <message>
        <source>domaine d'enseignement</source>
        <translation>subject area</translation>
    </message>
    <message>
        <source>Chargement en cours, merci de patienter ... %1%</source>
        <translation>Loading, please wait ... %1%</translation>
    </message>
    <message>
        <source>Chargement terminé.</source>
        <translation>Loading finished.</translation>
    </message>
    <message>
        <source> Version : %1</source>
        <translation> Version: %1</translation>
    </message>
    <message>
        <source>Le module ne peut pas être sauvegardé : tes enregistrements restent dans l'exercice.</source>
        <translation>The module cannot be saved: your recordings stay in the exercise.</translation>
    </message>
    <message>
        <source>Enregistre-toi !</source>
        <translation>Record yourself!</translation>
    </message>
    <message>
        <source>Ta boîte contient déjà le module %1.
Veux-tu le remplacer ?</source>
        <translation>Your box already holds the module %1.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Lance directement un exercice sur le module donné par --module= : ExerciceImagesEnOrdre, ExerciceAssocieTexte, ExerciceEnregistre ou ExerciceEcouteHistoire. Exemple : --exercice=ExerciceEnregistre --module=data/le-petit-chat.vro</source>
        <translation>Starts one exercise directly on the module given by --module=: ExerciceImagesEnOrdre, ExerciceAssocieTexte, ExerciceEnregistre or ExerciceEcouteHistoire. Example: --exercice=ExerciceEnregistre --module=data/le-petit-chat.vro</translation>
    </message>
</context>
<context>
    <name>VireloAproposV1</name>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Aide intégrée...</source>
        <translation>Built-in help...</translation>
    </message>
    <message>
        <source>À Propos de ce logiciel...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>A Propos du logiciel</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Fermer la boite à propos</source>
        <translation>Close the about box</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>&lt;p&gt;Le texte de cette page est lu dans les pages intégrées au logiciel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The text of this page is read from the pages built into the program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Aide intégrée</source>
        <translation>Built-in help</translation>
    </message>
    <message>
        <source>Ressources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cette page est téléchargée automatiquement.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This page is downloaded automatically.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Nouveautés</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Posez votre question sur le forum des utilisateurs ...</source>
        <translation>Ask your question on the users' forum ...</translation>
    </message>
    <message>
        <source>Contribuez</source>
        <translation>Contribute</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Vous aimez les logiciels de la plateforme Virelo ? Aidez-nous à les développer et à les améliorer !&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href="https://www.virelo.example/contact"&gt;Contactez-nous&lt;/a&gt; : vos idées et vos remarques nous font avancer.&lt;/li&gt;&lt;li&gt;Faites un don à notre association : &lt;a href="https://www.virelo.example/dons"&gt;page des dons&lt;/a&gt;.&lt;/li&gt;&lt;li&gt;Aidez les autres utilisateurs sur le forum.&lt;/li&gt;&lt;li&gt;Traduisez le logiciel : rejoignez la liste de diffusion des développeurs (&lt;a href="https://listes.virelo.example/inscription"&gt;s'inscrire&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Faites connaître nos logiciels autour de vous.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;You like the programs of the Virelo platform? Help us develop and improve them!&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;&lt;a href="https://www.virelo.example/contact"&gt;Contact us&lt;/a&gt;: your ideas and remarks move us forward.&lt;/li&gt;&lt;li&gt;Give to our association: &lt;a href="https://www.virelo.example/dons"&gt;donation page&lt;/a&gt;.&lt;/li&gt;&lt;li&gt;Help the other users on the forum.&lt;/li&gt;&lt;li&gt;Translate the program: join the developers' mailing list (&lt;a href="https://listes.virelo.example/inscription"&gt;subscribe&lt;/a&gt;).&lt;/li&gt;&lt;li&gt;Make our programs known around you.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>A propos de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ressources pédagogiques...</source>
        <translation>Educational resources...</translation>
    </message>
    <message>
        <source>Nouveautés...</source>
        <translation>News...</translation>
    </message>
    <message>
        <source>Contribuez...</source>
        <translation>Contribute...</translation>
    </message>
    <message>
        <source>Téléchargement en cours ... veuillez patienter.</source>
        <translation>Downloading ... please wait.</translation>
    </message>
    <message>
        <source>Le forum n'est pas accessible</source>
        <translation>The forum cannot be reached</translation>
    </message>
    <message>
        <source>Le site n'est pas accessible</source>
        <translation>The site cannot be reached</translation>
    </message>
</context>
<context>
    <name>VireloBoxFileManagerV1</name>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Gestionnaire de fichiers VireloBox</source>
        <translation>VireloBox file manager</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Partage</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>Médiathèque</source>
        <translation>Media library</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Nom du fichier à sauvegarder :</source>
        <translation>Name of the file to save:</translation>
    </message>
    <message>
        <source>Groupe :</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>&amp;Sauvegarder</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nom du fichier ou du dossier</source>
        <translation>File or folder name</translation>
    </message>
    <message>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body style="font-family:'Sans'; font-size:10pt;"&gt;&lt;p align="center"&gt;&lt;span style="font-size:16pt; font-weight:600;"&gt;Rendez-vous sur la &lt;/span&gt;&lt;a href="%1"&gt;&lt;span style="font-size:16pt; font-weight:600; text-decoration: underline; color:#0000ff;"&gt;boutique en ligne&lt;/span&gt;&lt;/a&gt;&lt;span style="font-size:16pt; font-weight:600;"&gt; pour acheter votre espace de stockage.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body style="font-family:'Sans'; font-size:10pt;"&gt;&lt;p align="center"&gt;&lt;span style="font-size:16pt; font-weight:600;"&gt;Visit the &lt;/span&gt;&lt;a href="%1"&gt;&lt;span style="font-size:16pt; font-weight:600; text-decoration: underline; color:#0000ff;"&gt;online shop&lt;/span&gt;&lt;/a&gt;&lt;span style="font-size:16pt; font-weight:600;"&gt; to buy your storage space.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gestionnaire de fichiers Virelo : Mode Ouverture</source>
        <translation>Virelo file manager: Open mode</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Restricted</translation>
    </message>
    <message>
        <source>Cet espace n'est disponible qu'en étant authentifié...</source>
        <translation>This space is only available once you are signed in...</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Le nom du fichier ne peut contenir ni « / » ni « \ ».</source>
        <translation>The file name may contain neither "/" nor "\".</translation>
    </message>
    <message>
        <source>Vous n'avez pas donné de nom au fichier !</source>
        <translation>You did not give the file a name!</translation>
    </message>
    <message>
        <source>Erreur de destination de sauvegarde !</source>
        <translation>Wrong place to save to!</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Êtes-vous certain de vouloir remplacer le fichier %1 ?</source>
        <translation>Are you sure you want to replace the file %1?</translation>
    </message>
    <message>
        <source>Problème</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Erreur à l'enregistrement du fichier !</source>
        <translation>Error while saving the file!</translation>
    </message>
    <message>
        <source>Le serveur ne répond pas.</source>
        <translation>The server does not answer.</translation>
    </message>
    <message>
        <source>Le fichier n'a pas été enregistré dans la box.</source>
        <translation>The file was not saved into the box.</translation>
    </message>
    <message>
        <source>Suppression impossible dans les répertoires distants</source>
        <translation>Files cannot be deleted from the online folders</translation>
    </message>
    <message>
        <source>Seuls les fichiers de votre box locale peuvent être supprimés.</source>
        <translation>Only the files of your local box can be deleted.</translation>
    </message>
    <message>
        <source>Supprimer un fichier</source>
        <translation>Delete a file</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer ce fichier ?</source>
        <translation>Are you sure you want to delete this file?</translation>
    </message>
    <message>
        <source>Le fichier n'a pas pu être supprimé.</source>
        <translation>The file could not be deleted.</translation>
    </message>
    <message>
        <source>Erreur de téléchargement du fichier !</source>
        <translation>Error while downloading the file!</translation>
    </message>
    <message>
        <source>%1 fichiers de plus ne sont pas affichés</source>
        <translation>%1 more files not shown</translation>
    </message>
    <message>
        <source>%1 groupes de plus ne sont pas proposés</source>
        <translation>%1 more groups not offered</translation>
    </message>
    <message>
        <source>Ce fichier n'est ni un module, ni une image, ni un PDF : il n'est pas ouvert.</source>
        <translation>This file is neither a module, nor a picture, nor a PDF: it is not opened.</translation>
    </message>
    <message>
        <source>Le fichier n'a pas été enregistré sur votre ordinateur.</source>
        <translation>The file was not saved on your computer.</translation>
    </message>
    <message>
        <source>Le dossier temporaire de l'envoi n'a pas pu être créé.</source>
        <translation>The temporary folder for the upload could not be created.</translation>
    </message>
    <message>
        <source>Vous avez annulé l'attente de la réponse de la box.</source>
        <translation>You stopped waiting for the box's answer.</translation>
    </message>
    <message>
        <source>Le fichier lui avait déjà été entièrement transmis : la box a pu l'enregistrer malgré tout. Ouvrez votre box pour le vérifier.</source>
        <translation>The whole file had already reached it: the box may have saved it all the same. Open your box to check.</translation>
    </message>
    <message>
        <source>Vous avez annulé l'envoi : le fichier n'a pas été enregistré dans la box.</source>
        <translation>You cancelled the upload: the file was not saved in the box.</translation>
    </message>
</context>
<context>
    <name>VireloControlAudioV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Vitesse</source>
        <translation>Speed</translation>
    </message>
</context>
<context>
    <name>VireloDownloadProgressBar</name>
    <message>
        <source>Téléchargement en cours ...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Temps restant : 5 minutes -- 23 sur 25 Mo (1,2 Mo/s)</source>
        <translation>Time remaining: 5 minutes -- 23 of 25 MB (1.2 MB/s)</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Temps restant : %1 %2 -- %3 sur %4 %5 (%6 Ko/s)</source>
        <translation>Time remaining: %1 %2 -- %3 of %4 %5 (%6 KB/s)</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>secondes</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>o</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Téléchargement en cours : %1 Ko/s</source>
        <translation>Downloading: %1 KB/s</translation>
    </message>
</context>
<context>
    <name>VireloEditor</name>
    <message>
        <source>Survolez les zones actives pour être guidé</source>
        <translation>Hover over the active areas for guidance</translation>
    </message>
    <message>
        <source>Remets les images en ordre.</source>
        <translation>Put the pictures back in order.</translation>
    </message>
    <message>
        <source>Sélectionne une des phrases pour l'associer à l'image.</source>
        <translation>Select one of the sentences to match it with the picture.</translation>
    </message>
    <message>
        <source>Enregistre-toi en cliquant sur le point rouge.
Clique sur le carré pour arrêter.
Clique sur la flèche pour t'écouter.</source>
        <translation>Record yourself by clicking the red dot.
Click the square to stop.
Click the arrow to listen to yourself.</translation>
    </message>
    <message>
        <source>Utilise les boutons de la télécommande pour écouter l'histoire.</source>
        <translation>Use the buttons of the remote control to listen to the story.</translation>
    </message>
    <message>
        <source>Accueil</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Accueil</source>
        <comment>For short</comment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Créer les exercices</source>
        <translation>Create the exercises</translation>
    </message>
    <message>
        <source>Exercices</source>
        <comment>For short</comment>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Paramètres généraux</source>
        <translation>General parameters</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <comment>For short</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Consignes</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Consignes</source>
        <comment>For short</comment>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <comment>For short</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sélectionner une image</source>
        <translation>Select a picture</translation>
    </message>
    <message>
        <source>Fichiers Images (*.png *.jpg *.JPG *.jpeg *.svg)</source>
        <translation>Picture files (*.png *.jpg *.JPG *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Éditeur d'exercices</source>
        <translation>Exercise editor</translation>
    </message>
    <message>
        <source>Cochez cette case pour que votre module comporte des exercices du type &lt;b&gt;Images en ordre sans texte&lt;/b&gt;.</source>
        <translation>Check this box for your module to offer exercises of the kind &lt;b&gt;Pictures in order without text&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cochez cette case pour que votre module comporte des exercices du type &lt;b&gt;Images en ordre avec texte&lt;/b&gt;.</source>
        <translation>Check this box for your module to offer exercises of the kind &lt;b&gt;Pictures in order with text&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cochez cette case pour que votre module comporte des exercices du type &lt;b&gt;Associe texte et image&lt;/b&gt;.</source>
        <translation>Check this box for your module to offer exercises of the kind &lt;b&gt;Match text and picture&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cochez cette case pour que votre module comporte des exercices du type &lt;b&gt;Enregistre-toi&lt;/b&gt;.</source>
        <translation>Check this box for your module to offer exercises of the kind &lt;b&gt;Record yourself&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cochez cette case pour que votre module comporte des exercices du type &lt;b&gt;Ecoute l'histoire&lt;/b&gt;.</source>
        <translation>Check this box for your module to offer exercises of the kind &lt;b&gt;Listen to the story&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cochez cette case pour les images soient affichées dans le bon ordre avant d'être mélangées.</source>
        <translation>Check this box to show the pictures in the right order before they are shuffled.</translation>
    </message>
    <message>
        <source>Fixez le temps d'affichage des images dans le bon ordre.</source>
        <translation>Set how long the pictures are shown in the right order.</translation>
    </message>
    <message>
        <source>Cochez cette case pour autoriser l'écoute du texte associé à l'image dans les exercices de type &lt;b&gt;Images en ordre&lt;/b&gt; .</source>
        <translation>Check this box to let the pupil hear the text of the picture in the &lt;b&gt;Pictures in order&lt;/b&gt; exercises .</translation>
    </message>
    <message>
        <source>Cochez cette case pour autoriser l'écoute du texte associé à l'image dans les exercices de type &lt;b&gt;Associe texte et image&lt;/b&gt; .</source>
        <translation>Check this box to let the pupil hear the text of the picture in the &lt;b&gt;Match text and picture&lt;/b&gt; exercises .</translation>
    </message>
    <message>
        <source>Cochez cette case si vous souhaitez que le texte prévu soit affiché sous l'image dans l'exercice &lt;b&gt;Enregistre-toi&lt;/b&gt;.</source>
        <translation>Check this box to show the text under the picture in the &lt;b&gt;Record yourself&lt;/b&gt; exercise.</translation>
    </message>
    <message>
        <source>Ecrivez dans ce champ un titre pour le module.</source>
        <translation>Write a title for the module in this field.</translation>
    </message>
    <message>
        <source>Choisissez la difficulté que vous souhaitez indiquer.</source>
        <translation>Choose the difficulty you want to give.</translation>
    </message>
    <message>
        <source>Cliquez sur ce bouton pour vérifier si votre module est valide.</source>
        <translation>Click this button to check whether your module is valid.</translation>
    </message>
    <message>
        <source>Ecrivez dans ce champ votre nom.</source>
        <translation>Write your name in this field.</translation>
    </message>
    <message>
        <source>Ecrivez dans ce champ une courte description du module, de ses images et des compétences attendues.</source>
        <translation>Write a short description of the module, its pictures and the skills expected in this field.</translation>
    </message>
    <message>
        <source>Choisissez ici la langue de votre module.</source>
        <translation>Choose the language of your module here.</translation>
    </message>
    <message>
        <source>Cliquez sur ce bouton pour essayer votre module sans l'enregistrer.</source>
        <translation>Click this button to try your module without saving it.</translation>
    </message>
    <message>
        <source>Cliquez sur ce bouton pour enregistrer votre module.</source>
        <translation>Click this button to save your module.</translation>
    </message>
    <message>
        <source>Cliquez sur ce bouton pour demander la publication de votre module sur Virelo Médiathèque.</source>
        <translation>Click this button to ask for your module to be published on Virelo Médiathèque.</translation>
    </message>
    <message>
        <source>Cliquez sur ce bouton pour afficher les boutons permettant l'enregistrement et l'écoute de la consigne.</source>
        <translation>Click this button to show the buttons for recording and hearing the instruction.</translation>
    </message>
    <message>
        <source>Cliquez sur ce bouton pour supprimer la consigne lue.</source>
        <translation>Click this button to delete the spoken instruction.</translation>
    </message>
    <message>
        <source>Cliquez sur ce bouton pour rétablir la consigne lue par défaut. Attention aux problèmes de cohérence avec la consigne écrite.</source>
        <translation>Click this button to bring back the default spoken instruction. Make sure it still matches the written instruction.</translation>
    </message>
    <message>
        <source>Réécrivez la consigne si vous le souhaitez.</source>
        <translation>Rewrite the instruction if you wish.</translation>
    </message>
    <message>
        <source>Utilisez les boutons Pause, Lecture, Stop et Enregistrement pour écouter ou enregistrer une consigne.</source>
        <translation>Use the Pause, Play, Stop and Record buttons to hear or record an instruction.</translation>
    </message>
    <message>
        <source>Exercice %1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>Saisir le titre de l'exercice n°%1</source>
        <translation>Enter the title of exercise no. %1</translation>
    </message>
    <message>
        <source>Exercice n°%1</source>
        <translation>Exercise no. %1</translation>
    </message>
    <message>
        <source>Saisir le titre de la série d'exercices</source>
        <translation>Enter the title of the series of exercises</translation>
    </message>
    <message>
        <source>Il n'y a aucun exercice dans ce module.</source>
        <translation>This module holds no exercise.</translation>
    </message>
    <message>
        <source>Il n'y a pas assez d'images dans cet exercice : il en faut au moins 3 !</source>
        <translation>This exercise does not have enough pictures: it needs at least 3!</translation>
    </message>
    <message>
        <source>Il manque le texte pour pouvoir réaliser l'exercice "Associe textes et images"</source>
        <translation>A text is missing for the "Match texts and pictures" exercise</translation>
    </message>
    <message>
        <source>Créer un nouveau module</source>
        <translation>Create a new module</translation>
    </message>
    <message>
        <source>Modifier le module en cours</source>
        <translation>Edit the current module</translation>
    </message>
    <message>
        <source>Modifier un module existant</source>
        <translation>Edit an existing module</translation>
    </message>
    <message>
        <source>Sélectionnez les types d'exercices à activer dans ce projet</source>
        <translation>Select the kinds of exercise this project offers</translation>
    </message>
    <message>
        <source>Images en ordre sans texte</source>
        <translation>Pictures in order without texts</translation>
    </message>
    <message>
        <source>Images en ordre avec texte</source>
        <translation>Pictures in order with texts</translation>
    </message>
    <message>
        <source>Associe texte et image</source>
        <translation>Match text and picture</translation>
    </message>
    <message>
        <source>Enregistre-toi</source>
        <translation>Record yourself</translation>
    </message>
    <message>
        <source>Écoute l'histoire</source>
        <translation>Listen to the story</translation>
    </message>
    <message>
        <source>Paramètres des exercices</source>
        <translation>Exercise settings</translation>
    </message>
    <message>
        <source>Images en ordre</source>
        <translation>Pictures in order</translation>
    </message>
    <message>
        <source>Je veux montrer les images dans l'ordre avant l'exercice :</source>
        <translation>I want to show the pictures in order before the exercise:</translation>
    </message>
    <message>
        <source>durée</source>
        <translation>duration</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Je veux pouvoir écouter le texte associé aux images</source>
        <translation>I want the texts of the pictures to be heard</translation>
    </message>
    <message>
        <source>Associe Textes et images</source>
        <translation>Match texts and pictures</translation>
    </message>
    <message>
        <source>Je veux afficher le texte sous les images</source>
        <translation>I want the text shown under the pictures</translation>
    </message>
    <message>
        <source>&lt;b&gt;Consignes à afficher pour&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instructions to show for&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Associe Texte Images</source>
        <translation>Match Text Pictures</translation>
    </message>
    <message>
        <source>Ecoute</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Consigne de l'activité Images en ordre</source>
        <translation>Instruction of the Pictures in order activity</translation>
    </message>
    <message>
        <source>Consigne de l'activité Associe Textes et Images</source>
        <translation>Instruction of the Match texts and pictures activity</translation>
    </message>
    <message>
        <source>Consigne de l'activité Écoute l'histoire</source>
        <translation>Instruction of the Listen to the story activity</translation>
    </message>
    <message>
        <source>Consigne de l'activité Enregistre-toi</source>
        <translation>Instruction of the Record yourself activity</translation>
    </message>
    <message>
        <source>Solution 3</source>
        <translation>Solution 3</translation>
    </message>
    <message>
        <source>Solution 4</source>
        <translation>Solution 4</translation>
    </message>
    <message>
        <source>Solution 5</source>
        <translation>Solution 5</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Titre et langue du projet</source>
        <translation>Title and language of the project</translation>
    </message>
    <message>
        <source>Description du projet</source>
        <translation>Description of the project</translation>
    </message>
    <message>
        <source>Niveau de difficulté</source>
        <translation>Difficulty level</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Vérifier le module...</source>
        <translation>Check the module...</translation>
    </message>
    <message>
        <source>Essa&amp;yer</source>
        <translation>T&amp;ry</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Publier</source>
        <translation>&amp;Publish</translation>
    </message>
    <message>
        <source>Ajouter un exercice</source>
        <translation>Add an exercise</translation>
    </message>
    <message>
        <source>Supprimer cet exercice</source>
        <translation>Delete this exercise</translation>
    </message>
    <message>
        <source>Titre de l'exercice</source>
        <translation>Title of the exercise</translation>
    </message>
    <message>
        <source>Supprimer cette image</source>
        <translation>Delete this picture</translation>
    </message>
    <message>
        <source>Ajouter des images</source>
        <translation>Add pictures</translation>
    </message>
    <message>
        <source>Texte de l'image</source>
        <translation>Text of the picture</translation>
    </message>
    <message>
        <source>Choisir un fichier de son</source>
        <translation>Choose a sound file</translation>
    </message>
    <message>
        <source>S'enregistrer</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Ajouter des solutions acceptables</source>
        <translation>Add acceptable solutions</translation>
    </message>
    <message>
        <source>Virelo Data</source>
        <translation>Virelo Data</translation>
    </message>
    <message>
        <source>Disque local</source>
        <translation>Local disk</translation>
    </message>
    <message>
        <source>J'ai fini de sélectionner des images</source>
        <translation>I have finished choosing pictures</translation>
    </message>
    <message>
        <source>Bienvenue dans l'éditeur de modules de Marbelune.</source>
        <translation>Welcome to the Marbelune module editor.</translation>
    </message>
    <message>
        <source>Vous allez pouvoir créer ou modifier une série d'exercices en cinq étapes. Pour ce faire, il vous faudra entre cinq et dix minutes.</source>
        <translation>You are going to create or change a series of exercises in five steps. It will take you five to ten minutes.</translation>
    </message>
    <message>
        <source>Enfin, il faudra sauvegarder et éventuellement partager votre travail...</source>
        <translation>Finally, you will save and perhaps share your work...</translation>
    </message>
    <message>
        <source>Bon travail !</source>
        <translation>Enjoy your work!</translation>
    </message>
    <message>
        <source>Dans cette étape, vous déterminerez les paramètres valables pour l'ensemble des exercices.</source>
        <translation>In this step you set the parameters that hold for all the exercises.</translation>
    </message>
    <message>
        <source>Le titre du projet</source>
        <translation>The title of the project</translation>
    </message>
    <message>
        <source>Les types d'exercices</source>
        <translation>The kinds of exercise</translation>
    </message>
    <message>
        <source>Et quelques paramètres généraux.</source>
        <translation>And a few general parameters.</translation>
    </message>
    <message>
        <source>Les consignes sont un texte court précisant la tâche à effectuer. </source>
        <translation>Instructions are a short text that says what to do. </translation>
    </message>
    <message>
        <source>Elles sont adaptées à l'âge de l'utilisateur.</source>
        <translation>They suit the age of the user.</translation>
    </message>
    <message>
        <source>Si d'autres solutions sont acceptables comme réponses à cet exercice, cocher une colonne, et réarrangez les images à l'aide de la souris.</source>
        <translation>If other answers to this exercise are acceptable, check a column and rearrange the pictures with the mouse.</translation>
    </message>
    <message>
        <source>Ces nouvelles solutions alternatives, seront considérées comme juste lors de l'exercice.</source>
        <translation>These other solutions will count as right in the exercise.</translation>
    </message>
    <message>
        <source>La description du projet et son niveau de difficulté</source>
        <translation>The description of the project and its difficulty level</translation>
    </message>
    <message>
        <source>L'auteur</source>
        <translation>The author</translation>
    </message>
    <message>
        <source>C'est dans cette page, que l'on donne un titre à l'exercice sélectionné.</source>
        <translation>On this page you give the selected exercise a title.</translation>
    </message>
    <message>
        <source>Puis on choisit les images en cliquant sur "Ajouter des images"</source>
        <translation>Then you choose the pictures by clicking "Add pictures"</translation>
    </message>
    <message>
        <source>On peut aussi ajouter un texte et sélectionner un fichier son associé à l'image sélectionnée à droite.</source>
        <translation>You can also add a text and choose a sound file for the picture selected on the right.</translation>
    </message>
    <message>
        <source>Ceci fait pour un exercice, on peut créer un autre exercice de la même façon en cliquant sur "Ajouter un exercice"</source>
        <translation>Once one exercise is done, you can make another the same way by clicking "Add an exercise"</translation>
    </message>
    <message>
        <source>La publication sur la médiathèque permet de mettre ce module à disposition de tous.</source>
        <translation>Publishing to the media library makes this module available to everyone.</translation>
    </message>
    <message>
        <source>On ne peut choisir que 8 images</source>
        <translation>Only 8 pictures can be chosen</translation>
    </message>
    <message numerus="yes">
        <source>%n autre(s) solution(s) acceptable(s)</source>
        <translation><numerusform>%n other acceptable solution</numerusform>
            <numerusform>%n other acceptable solutions</numerusform>
        </translation>
    </message>
    <message>
        <source>Enregistrement</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Le fichier « %1 » du module ne peut pas être lu : le module n'a pas été enregistré.</source>
        <translation>The module's file "%1" cannot be read: the module was not saved.</translation>
    </message>
    <message>
        <source>votre ordinateur</source>
        <translation>your computer</translation>
    </message>
    <message>
        <source>votre vroBox personnelle</source>
        <translation>your personal vroBox</translation>
    </message>
    <message>
        <source>une vroBox partagée</source>
        <translation>a shared vroBox</translation>
    </message>
    <message>
        <source>Virelo-Médiathèque</source>
        <translation>Virelo media library</translation>
    </message>
    <message>
        <source>un endroit inconnu</source>
        <translation>an unknown place</translation>
    </message>
    <message>
        <source>Votre fichier a été enregistré dans </source>
        <translation>Your file was saved in </translation>
    </message>
    <message>
        <source> sous le nom : </source>
        <translation> under the name: </translation>
    </message>
    <message>
        <source>Votre fichier n'a pas pu être enregistré...</source>
        <translation>Your file could not be saved...</translation>
    </message>
    <message>
        <source>Passage en mode essai...</source>
        <translation>Switching to try mode...</translation>
    </message>
    <message>
        <source>Vous êtes en mode &lt;b&gt;essai&lt;/b&gt;. Si les paramètres des exercices vous conviennent, revenez dans l'éditeur pour &lt;b&gt;enregistrer&lt;/b&gt; ou &lt;b&gt;publier&lt;/b&gt;.</source>
        <translation>You are in &lt;b&gt;try&lt;/b&gt; mode. If the exercise settings suit you, go back to the editor to &lt;b&gt;save&lt;/b&gt; or &lt;b&gt;publish&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Titre du module : </source>
        <translation>Module title: </translation>
    </message>
    <message>
        <source>Il y a quelque chose qui ne va pas !</source>
        <translation>Something is wrong!</translation>
    </message>
    <message>
        <source>Les lignes en rouge vous indiqueront où se situe l'erreur.</source>
        <translation>The lines in red show you where the error is.</translation>
    </message>
    <message>
        <source>Cliquez sur le bouton "Retour" en bas d'écran et faites les corrections nécessaires.</source>
        <translation>Click the "Back" button at the bottom of the screen and make the necessary corrections.</translation>
    </message>
    <message>
        <source>Auteur : </source>
        <translation>Author: </translation>
    </message>
    <message>
        <source>Description : </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Niveau de difficulté : </source>
        <translation>Difficulty level: </translation>
    </message>
    <message>
        <source>Consigne Images en ordre</source>
        <translation>Pictures in order instruction</translation>
    </message>
    <message>
        <source>Activité "Images en ordre avec texte" activée : les consignes sont les mêmes que pour l'activité Images en ordre.</source>
        <translation>"Pictures in order with text" activity enabled: the instructions are the same as for the Pictures in order activity.</translation>
    </message>
    <message>
        <source>Consigne Associe Textes et images</source>
        <translation>Match texts and pictures instruction</translation>
    </message>
    <message>
        <source>L'activité Ecoute est activée.</source>
        <translation>The Listen activity is enabled.</translation>
    </message>
    <message>
        <source>L'activité Ecoute n'est pas activée.</source>
        <translation>The Listen activity is not enabled.</translation>
    </message>
    <message>
        <source>Consigne Enregistre-toi</source>
        <translation>Record yourself instruction</translation>
    </message>
    <message>
        <source>Nombre d'exercices : %1 exercices.</source>
        <translation>Number of exercises: %1 exercises.</translation>
    </message>
    <message>
        <source> Nombre d'exercices : 1 exercice.</source>
        <translation> Number of exercises: 1 exercise.</translation>
    </message>
    <message>
        <source>Nombre d'images %1.</source>
        <translation>Number of pictures %1.</translation>
    </message>
    <message>
        <source>Exercice N°%1</source>
        <translation>Exercise No. %1</translation>
    </message>
    <message>
        <source>Nombre d'images dans l'exercice : %1</source>
        <translation>Number of pictures in the exercise: %1</translation>
    </message>
    <message>
        <source>Fichiers Sons (*.ogg)</source>
        <translation>Sound files (*.ogg)</translation>
    </message>
    <message>
        <source>Le fichier de son n'a pas pu être copié dans le module.</source>
        <translation>The sound file could not be copied into the module.</translation>
    </message>
    <message>
        <source>Problème !!</source>
        <translation>Problem!!</translation>
    </message>
    <message>
        <source>L'enregistrement n'a pas abouti : l'image garde son son précédent.</source>
        <translation>The recording did not succeed: the picture keeps its previous sound.</translation>
    </message>
    <message>
        <source>Le module ne peut pas encore être essayé, enregistré ni publié :</source>
        <translation>The module cannot be tried, saved or published yet:</translation>
    </message>
    <message>
        <source>Voulez-vous l'enregistrer avant de quitter le programme ?</source>
        <translation>Do you want to save it before quitting the program?</translation>
    </message>
    <message>
        <source>Voulez-vous l'enregistrer avant de quitter l'éditeur ?</source>
        <translation>Do you want to save it before leaving the editor?</translation>
    </message>
    <message>
        <source>Voulez-vous l'enregistrer avant de créer un nouveau module ?</source>
        <translation>Do you want to save it before making a new module?</translation>
    </message>
    <message>
        <source>Le module a été modifié depuis son dernier enregistrement.</source>
        <translation>The module has changed since it was last saved.</translation>
    </message>
    <message>
        <source>Modifications non enregistrées</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Continuer sans l'enregistrer ?</source>
        <translation>Go on without saving it?</translation>
    </message>
    <message>
        <source>Le module ne peut pas encore être enregistré :</source>
        <translation>The module cannot be saved yet:</translation>
    </message>
    <message>
        <source>Solution 2</source>
        <translation>Solution 2</translation>
    </message>
    <message>
        <source>Tout d'abord, vous créerez les exercices : c'est l'étape la plus longue, qui consiste à choisir les images et à associer à chacune un texte et/ou un fichier son.</source>
        <translation>First, you will make the exercises: the longest step, choosing the pictures and giving each a text and/or a sound file.</translation>
    </message>
    <message>
        <source>Puis, vous choisirez le ou les types d'exercices que vous voulez activer et leurs paramètres.</source>
        <translation>Then you will choose the kind or kinds of exercise you want to offer, and their parameters.</translation>
    </message>
    <message>
        <source>Ensuite, vous écrirez les consignes pour chacun des types d'exercice sélectionnés.</source>
        <translation>Next, you will write the instructions for each kind of exercise chosen.</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>%1 (%2) est retirée : elle ne diffère plus de l'ordre des images ou d'une autre solution.</source>
        <translation>%1 (%2) is removed: it no longer differs from the order of the pictures or from another solution.</translation>
    </message>
    <message>
        <source>%1 (%2) devient %3.</source>
        <translation>%1 (%2) becomes %3.</translation>
    </message>
    <message>
        <source>Autres solutions acceptables</source>
        <translation>Other acceptable solutions</translation>
    </message>
    <message>
        <source>Les images de l'exercice ont changé, ses autres solutions aussi :</source>
        <translation>The exercise's pictures have changed, and so have its other solutions:</translation>
    </message>
    <message>
        <source>dans le dossier : %1</source>
        <translation>in the folder: %1</translation>
    </message>
    <message>
        <source>Publication</source>
        <translation>Published</translation>
    </message>
    <message>
        <source>Votre module « %1 » a été publié dans Virelo-Médiathèque.</source>
        <translation>Your module “%1” has been published in Virelo-Médiathèque.</translation>
    </message>
    <message>
        <source>Vous le retrouverez dans la médiathèque en cherchant son titre : menu « Fichier », « Ouvrir un module... », bouton « Médiathèque ».</source>
        <translation>You will find it in the media library by searching for its title: menu “File”, “Open a module...”, button “Media library”.</translation>
    </message>
    <message>
        <source>« %1 » n'est pas une image que l'éditeur sait lire : elle n'a pas été ajoutée.</source>
        <translation>“%1” is not a picture the editor can read: it was not added.</translation>
    </message>
</context>
<context>
    <name>VireloExerciceV1</name>
    <message>
        <source>Exercice absent du module</source>
        <translation>Exercise missing from the module</translation>
    </message>
    <message>
        <source>Ce module ne contient aucun exercice de type &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>This module holds no exercise of the kind &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
</context>
<context>
    <name>VireloExerciceWidgetAireDeTravailV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>VireloExerciceWidgetMessageV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mon Joli Titre</source>
        <translation>My Nice Title</translation>
    </message>
</context>
<context>
    <name>VireloExerciceWidgetTelecommandeV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vérification</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Suivant</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
</context>
<context>
    <name>VireloFileAboutV1</name>
    <message>
        <source>Propriétés du module </source>
        <translation>Module properties </translation>
    </message>
    <message>
        <source>Titre :</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Adresse :</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Taille :</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Auteur(s) :</source>
        <translation>Author(s):</translation>
    </message>
    <message>
        <source>Résumé :</source>
        <translation>Summary:</translation>
    </message>
    <message>
        <source>Mots clés :</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>Propriétés du module %1</source>
        <translation>Properties of the module %1</translation>
    </message>
    <message>
        <source>Non renseigné</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source> (%1, %2)
</source>
        <translation> (%1, %2)
</translation>
    </message>
</context>
<context>
    <name>VireloFileV1</name>
    <message>
        <source>Erreur de création du fichier d'export !</source>
        <translation>Error while creating the export file!</translation>
    </message>
    <message>
        <source>Erreur d'écriture de « %1 » dans le fichier %2 : le fichier précédent est conservé.</source>
        <translation>Error while writing “%1” into the file %2: the previous file is kept.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier temporaire pour ouvrir le fichier %1.</source>
        <translation>Unable to create the temporary folder to open the file %1.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier %1.</source>
        <translation>Unable to create the folder %1.</translation>
    </message>
    <message>
        <source>Le fichier %1 n'est pas un module lisible (archive zip invalide ou tronquée).</source>
        <translation>The file %1 is not a readable module (invalid or truncated zip archive).</translation>
    </message>
    <message>
        <source>Le fichier %1 est endommagé : sa table des fichiers est illisible.</source>
        <translation>The file %1 is damaged: its table of files cannot be read.</translation>
    </message>
    <message>
        <source>Le fichier %1 est refusé : il se décompresserait en plus de %2.</source>
        <translation>The file %1 is refused: it would unpack to more than %2.</translation>
    </message>
    <message>
        <source>Le fichier %1 est refusé : plusieurs de ses éléments partagent les mêmes données.</source>
        <translation>The file %1 is refused: several of its items share the same data.</translation>
    </message>
    <message>
        <source>Le dossier « %1 » du module ne peut pas être créé.</source>
        <translation>The module folder “%1” cannot be created.</translation>
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 ne peut pas être lu.</source>
        <translation>The item “%1” of the file %2 cannot be read.</translation>
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 est endommagé.</source>
        <translation>The item “%1” of the file %2 is damaged.</translation>
    </message>
    <message>
        <source>Le dossier de « %1 » ne peut pas être créé.</source>
        <translation>The folder of “%1” cannot be created.</translation>
    </message>
    <message>
        <source>L'élément « %1 » ne peut pas être écrit sur le disque.</source>
        <translation>The item “%1” cannot be written to the disk.</translation>
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 est tronqué ou ne peut pas être écrit.</source>
        <translation>The item “%1” of the file %2 is truncated or cannot be written.</translation>
    </message>
    <message>
        <source>L'élément « %1 » du fichier %2 est endommagé (somme de contrôle fausse ou contenu tronqué).</source>
        <translation>The item “%1” of the file %2 is damaged (wrong checksum or truncated content).</translation>
    </message>
    <message>
        <source>Le fichier %1 est endommagé.</source>
        <translation>The file %1 is damaged.</translation>
    </message>
    <message>
        <source>Fichier VRO non conforme</source>
        <translation>Non-compliant VRO file</translation>
    </message>
    <message>
        <source>Votre fichier vro ne respecte pas la norme, il ne contient pas de vignette.

Nom du fichier:
%1</source>
        <translation>Your vro file does not comply with the standard, it contains no thumbnail.

File name:
%1</translation>
    </message>
    <message>
        <source>fournisseur de contenu</source>
        <translation>content provider</translation>
    </message>
    <message>
        <source>%1TB</source>
        <translation>%1TB</translation>
    </message>
    <message>
        <source>%1GB</source>
        <translation>%1GB</translation>
    </message>
    <message>
        <source>%1MB</source>
        <translation>%1MB</translation>
    </message>
    <message>
        <source>%1KB</source>
        <translation>%1KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Erreur d'export, vérifiez bien que vous avez les droits pour écrire ce fichier (%1) et réessayez.</source>
        <translation>Export error, please check that you are allowed to write this file (%1) and try again.</translation>
    </message>
</context>
<context>
    <name>VireloGraphicMenuV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Ouvrir le livret de compétence</source>
        <translation>Open the skills booklet</translation>
    </message>
    <message>
        <source>Livret</source>
        <translation>Booklet</translation>
    </message>
    <message>
        <source>Ouvrir la boîte d'Aide</source>
        <translation>Open the Help box</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ouvrir un module</source>
        <translation>Open a module</translation>
    </message>
    <message>
        <source>Ouverture</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Replier le menu graphique</source>
        <translation>Fold the picture menu</translation>
    </message>
    <message>
        <source>Quitter le logiciel</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Sortie</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ouvrir un fichier</source>
        <translation>Open a file</translation>
    </message>
    <message>
        <source>Modifier les paramètres</source>
        <translation>Change the settings</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Déplier le menu graphique</source>
        <translation>Unfold the picture menu</translation>
    </message>
</context>
<context>
    <name>VireloIdentitesNetworkV1</name>
    <message>
        <source>Le journal d'activités n'a pas pu être téléchargé.
</source>
        <translation>The activity log could not be downloaded.
</translation>
    </message>
    <message>
        <source>Erreur d'écriture du fichier : %1
</source>
        <translation>Error writing the file: %1
</translation>
    </message>
</context>
<context>
    <name>VireloIdentitesUIV1</name>
    <message>
        <source>Fiche utilisateur</source>
        <translation>User sheet</translation>
    </message>
    <message>
        <source>Vous souhaitez unifier ce compte avec un autre ?</source>
        <translation>Do you want to unify this account with another one?</translation>
    </message>
    <message>
        <source>Unifier</source>
        <translation>Unify</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Identifiant</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>prenom.nom@ecole</source>
        <translation>firstname.name@school</translation>
    </message>
    <message>
        <source>Domaine</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Groupes</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Responsables légaux :</source>
        <translation>Legal guardians:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Téléphone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Courriel</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>prenom.nom@ecole.virelo.example</source>
        <translation>firstname.name@ecole.virelo.example</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Mot de passe :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Vérification :</source>
        <translation>Check:</translation>
    </message>
    <message>
        <source>&amp;Journal de mes activités</source>
        <translation>My activity &amp;log</translation>
    </message>
    <message>
        <source>&amp;Mettre à jour ma fiche</source>
        <translation>&amp;Update my sheet</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Mettre à jour mon avatar</source>
        <translation>&amp;Update my avatar</translation>
    </message>
    <message>
        <source>%1 (identité principale)</source>
        <translation>%1 (main identity)</translation>
    </message>
    <message>
        <source>Unification de compte</source>
        <translation>Account unification</translation>
    </message>
    <message>
        <source>Adresse email du compte principal:</source>
        <translation>E-mail address of the main account:</translation>
    </message>
    <message>
        <source>Demande d'unification du compte %1 avec %2 en cours.</source>
        <translation>Unification of the account %1 with %2 requested.</translation>
    </message>
</context>
<context>
    <name>VireloIdentitesV1</name>
    <message>
        <source>Vous devez être authentifié pour télécharger votre journal d'activités Virelo</source>
        <translation>You must be signed in to download your Virelo activity log</translation>
    </message>
    <message>
        <source>Erreur de téléchargement</source>
        <translation>Download error</translation>
    </message>
</context>
<context>
    <name>VireloInstructionV1</name>
    <message>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <source>Titre consigne</source>
        <translation>Instruction title</translation>
    </message>
    <message>
        <source>Consigne unique en début de séquence</source>
        <translation>Single instruction at the start of the sequence</translation>
    </message>
</context>
<context>
    <name>VireloLOMV1</name>
    <message>
        <source>Non renseignée</source>
        <translation>Not specified</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Espagnol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Italien</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Allemand</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Arabe</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Néerlandais</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitan</translation>
    </message>
    <message>
        <source>Non renseigné</source>
        <translation>Not specified</translation>
    </message>
</context>
<context>
    <name>VireloMediathequeGetV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&amp;Rechercher</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Mots clés actuels :</source>
        <translation>Current keywords:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Autres mots clés :</source>
        <translation>Other keywords:</translation>
    </message>
    <message>
        <source>Merci pour votre participation, vous pouvez maintenant faire une nouvelle recherche.</source>
        <translation>Thank you for your help, you can now search again.</translation>
    </message>
    <message>
        <source>Entrez le mot que vous recherchez et appuyez sur entrée ou cliquez sur le bouton Rechercher.</source>
        <translation>Type the word you are looking for and press Enter or click the Search button.</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Contributeur</source>
        <translation>Contributor</translation>
    </message>
    <message>
        <source>Votre recherche n'a donné aucune réponse ... c'est gênant ! Voulez-vous compléter ce formulaire pour signaler à notre équipe qu'il faudrait rajouter des ressources dans ce domaine ?</source>
        <translation>Your search found nothing... that's a shame! Would you fill in this form to tell our team that resources on this subject should be added?</translation>
    </message>
    <message>
        <source>Votre recherche :</source>
        <translation>Your search:</translation>
    </message>
    <message>
        <source>Commentaires (cadre d'utilisation, idées, remarques...)</source>
        <translation>Comments (how you would use it, ideas, remarks...)</translation>
    </message>
    <message>
        <source>Avertissez-moi quand des ressources correspondantes seront disponibles</source>
        <translation>Tell me when matching resources are available</translation>
    </message>
    <message>
        <source>Adresse mail :</source>
        <translation>E-mail address:</translation>
    </message>
    <message>
        <source>&amp;Signaler</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Liberation Sans'; font-size:12pt; font-weight:400; font-style:normal;"&gt;
&lt;p style="-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px; font-family:'Sans'; font-size:10pt; font-style:italic;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Télécharger</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Custom1</translation>
    </message>
    <message>
        <source>Saisissez ici votre recherche ...</source>
        <translation>Type your search here...</translation>
    </message>
    <message>
        <source>Veuillez patienter...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;center&gt;Mots Clés&lt;/center&gt;&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;&lt;center&gt;Keywords&lt;/center&gt;&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;center&gt;Résumé&lt;/center&gt;&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;&lt;center&gt;Summary&lt;/center&gt;&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Médiathèque</source>
        <translation>Media library</translation>
    </message>
    <message>
        <source>Service de données</source>
        <translation>Data service</translation>
    </message>
    <message>
        <source>Attention il semblerait que cette ressource ait déjà été indexée !
Vérifiez à l'aide de la recherche...</source>
        <translation>Beware, this resource seems to be indexed already!
Check with the search...</translation>
    </message>
    <message>
        <source>Le fichier téléchargé n'est ni un module, ni une image, ni un PDF : il n'est pas ouvert.&lt;br/&gt;&lt;br/&gt;%1</source>
        <translation>The downloaded file is neither a module, nor a picture, nor a PDF: it is not opened.&lt;br/&gt;&lt;br/&gt;%1</translation>
    </message>
</context>
<context>
    <name>VireloMediathequePushV1</name>
    <message>
        <source>Publier sur la Médiatheque</source>
        <translation>Publish to the media library</translation>
    </message>
    <message>
        <source>1.3 Langue utilisée pour la ressource :</source>
        <translation>1.3 Language of the resource:</translation>
    </message>
    <message>
        <source>1.2 Titre </source>
        <translation>1.2 Title </translation>
    </message>
    <message>
        <source>Saisissez le titre que portera le module.</source>
        <translation>Type the title the module will bear.</translation>
    </message>
    <message>
        <source>Prérempli selon le titre du document indiqué dans l'éditeur (probable)</source>
        <translation>Filled in from the document title given in the editor (probably)</translation>
    </message>
    <message>
        <source>1.4 Description </source>
        <translation>1.4 Description </translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Sans'; font-size:10pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Description dans la langue du document&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mots clés (recherche) :</source>
        <translation>Keywords (search):</translation>
    </message>
    <message>
        <source>Saisissez un mot et appuyez sur entrée pour lancer la recherche sur notre serveur de thésaurus</source>
        <translation>Type a word and press Enter to search our thesaurus server</translation>
    </message>
    <message>
        <source>1.5 Mots clés sélectionnés :</source>
        <translation>1.5 Selected keywords:</translation>
    </message>
    <message>
        <source>Cliquez ici pour ajouter ce mot clé</source>
        <translation>Click here to add this keyword</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ou ajout d'un mot clé (manuel)</source>
        <translation>Or add a keyword (by hand)</translation>
    </message>
    <message>
        <source>1.10 Typologie générale de document</source>
        <translation>1.10 General document type</translation>
    </message>
    <message>
        <source>2.3 Contributions</source>
        <translation>2.3 Contributions</translation>
    </message>
    <message>
        <source>Rôle</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>5.2 Type ressource pédagogique</source>
        <translation>5.2 Learning resource type</translation>
    </message>
    <message>
        <source>5.6 Niveau Public Cible</source>
        <translation>5.6 Target audience level</translation>
    </message>
    <message>
        <source>5.10 Proposition d'utilisation</source>
        <translation>5.10 Suggested use</translation>
    </message>
    <message>
        <source>5.12 Activités induites</source>
        <translation>5.12 Induced activities</translation>
    </message>
    <message>
        <source>5.14 Lieu</source>
        <translation>5.14 Place</translation>
    </message>
    <message>
        <source>5.15 Modalités pédagogiques</source>
        <translation>5.15 Teaching methods</translation>
    </message>
    <message>
        <source>5.16 Outils</source>
        <translation>5.16 Tools</translation>
    </message>
    <message>
        <source>6.3 Licence :</source>
        <translation>6.3 Licence:</translation>
    </message>
    <message>
        <source>cc-by-sa</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cc-by</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cc0</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cc</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>lal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>gfdl</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Note: Seules les ressources libres peuvent être hébergées sur la Médiathèque. Assurez-vous que la totalité des ressources présentes dans votre module est compatible avec la licence que vous choisissez.</source>
        <translation>Note: Only free resources can be hosted in the media library. Make sure that every resource in your module is compatible with the licence you choose.</translation>
    </message>
    <message>
        <source>9.1 Classification : sélectionnez par double-clic des items pour un ou plusieurs objectifs de classification (parmi compétence, domaine d'enseignement, niveau éducatif détaillé, public cible détaillé)</source>
        <translation>9.1 Classification: double-click items for one or more classification purposes (among competence, teaching domain, detailed educational level, detailed target audience)</translation>
    </message>
    <message>
        <source>Informations techniques (journal entre le client et le serveur):</source>
        <translation>Technical information (log between the client and the server):</translation>
    </message>
    <message>
        <source>&amp;Envoyer sur le serveur</source>
        <translation>&amp;Send to the server</translation>
    </message>
    <message>
        <source>&amp;Fermer la fenêtre</source>
        <translation>&amp;Close the window</translation>
    </message>
    <message>
        <source>&amp;Supprimer de la selection</source>
        <translation>&amp;Remove from the selection</translation>
    </message>
    <message>
        <source>Écrivez ici une description rapide de la ressource ...</source>
        <translation>Write a short description of the resource here ...</translation>
    </message>
    <message>
        <source>Écrivez ici le titre de la ressource</source>
        <translation>Write the title of the resource here</translation>
    </message>
    <message>
        <source>Objectif de classification</source>
        <translation>Classification purpose</translation>
    </message>
    <message>
        <source>Module non enregistré</source>
        <translation>Module not saved</translation>
    </message>
    <message>
        <source>Enregistrez d'abord votre module sur le disque, puis publiez-le.</source>
        <translation>Save your module to the disk first, then publish it.</translation>
    </message>
    <message>
        <source>1. On demande une URI a </source>
        <translation>1. Asking for a URI from </translation>
    </message>
    <message>
        <source>2. Réponse de data à la demande d'URI</source>
        <translation>2. Answer of the data service to the URI request</translation>
    </message>
    <message>
        <source>2. Réponse du service fichiers à la demande d'URI</source>
        <translation>2. Answer of the files service to the URI request</translation>
    </message>
    <message>
        <source>2. Réponse de la médiathèque à la demande d'URI</source>
        <translation>2. Answer of the media library to the URI request</translation>
    </message>
    <message>
        <source>Le serveur n'a pas attribué d'identifiant : la publication est abandonnée.</source>
        <translation>The server gave no identifier: the publication is abandoned.</translation>
    </message>
    <message>
        <source>3. Affectation de l'URI suivante pour notre ressource: </source>
        <translation>3. Our resource is given the following URI: </translation>
    </message>
    <message>
        <source>Erreur de fichier</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Le fichier à publier n'a pas pu être préparé.</source>
        <translation>The file to publish could not be prepared.</translation>
    </message>
    <message>
        <source>Le fichier semble incomplet (taille totale de %1 octets)</source>
        <translation>The file seems incomplete (total size of %1 bytes)</translation>
    </message>
    <message>
        <source>4. Sauvegarde du fichier .%1 avec cette URI dans la partie LOM.</source>
        <translation>4. Saving the .%1 file with this URI in its LOM part.</translation>
    </message>
    <message>
        <source>Sauvegarde du fichier avant upload.</source>
        <translation>Saving the file before the upload.</translation>
    </message>
    <message>
        <source>Upload du fichier en cours ...</source>
        <translation>Uploading the file ...</translation>
    </message>
    <message>
        <source>5. Réponse du serveur à la demande d'upload</source>
        <translation>5. Answer of the server to the upload request</translation>
    </message>
    <message>
        <source>La publication a échoué : le serveur n'a pas pu être joint ou a refusé la demande.</source>
        <translation>The publication failed: the server could not be reached or refused the request.</translation>
    </message>
    <message>
        <source>Upload du fichier LOM en cours ...</source>
        <translation>Uploading the LOM file ...</translation>
    </message>
</context>
<context>
    <name>VireloMessageBoxV1</name>
    <message>
        <source>VireloMessageBoxV1</source>
        <translation>VireloMessageBoxV1</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>VireloModuleConfigV1</name>
    <message>
        <source>Certains textes de ce module sont trop longs : ils ont été raccourcis.</source>
        <translation>Some texts of this module are too long: they have been shortened.</translation>
    </message>
    <message>
        <source>Le fichier de configuration de ce module est trop grand (%1 Mo, au plus %2 Mo) : ce module ne peut pas être ouvert.</source>
        <translation>This module's configuration file is too large (%1 MB, at most %2 MB): this module cannot be opened.</translation>
    </message>
    <message>
        <source>Ce module annonce %1 exercices, au plus %2 sont possibles : ce module ne peut pas être ouvert.</source>
        <translation>This module announces %1 exercises, at most %2 are possible: this module cannot be opened.</translation>
    </message>
    <message>
        <source>L'exercice %1 de ce module annonce %2 images, au plus %3 sont possibles : ce module ne peut pas être ouvert.</source>
        <translation>Exercise %1 of this module announces %2 pictures, at most %3 are possible: this module cannot be opened.</translation>
    </message>
</context>
<context>
    <name>VireloMultiMediaDeviceChooserV1</name>
    <message>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <source>Vous pouvez choisir en cochant :</source>
        <translation>You can choose by ticking:</translation>
    </message>
    <message>
        <source>Choix du périphérique de sortie</source>
        <translation>Choice of the output device</translation>
    </message>
    <message>
        <source>Choix du périphérique d'entrée</source>
        <translation>Choice of the input device</translation>
    </message>
    <message>
        <source>de sortie</source>
        <translation>output</translation>
    </message>
    <message>
        <source>d'entrée</source>
        <translation>input</translation>
    </message>
    <message>
        <source>Aucun périphérique %1 n'a été détecté pour le son...</source>
        <translation>No %1 device was detected for sound...</translation>
    </message>
    <message>
        <source>Attention : aucun périphérique %1 n'a été automatiquement sélectionné pour le son.</source>
        <translation>Warning: no %1 device was automatically selected for sound.</translation>
    </message>
    <message>
        <source>Le périphérique %1 par défaut été sélectionné pour le son.</source>
        <translation>The default %1 device was selected for sound.</translation>
    </message>
</context>
<context>
    <name>VireloMultiMediaV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>VireloNetworkAccessManagerV1</name>
    <message>
        <source>Configuration enregistrée</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <source>La configuration du proxy est enregistrée 
 Host : %1 
 Port : %2</source>
        <translation>The proxy configuration is saved 
 Host: %1 
 Port: %2</translation>
    </message>
</context>
<context>
    <name>VireloNetworkProxySettings</name>
    <message>
        <source>Configuration du proxy</source>
        <translation>Proxy configuration</translation>
    </message>
    <message>
        <source>Configuration du serveur proxy pour accéder à Internet</source>
        <translation>Proxy server configuration to access the Internet</translation>
    </message>
    <message>
        <source>Pas de proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>Détection automatique des paramètres de proxy</source>
        <translation>Automatic detection of the proxy settings</translation>
    </message>
    <message>
        <source>Utiliser la configuration du système d'exploitation</source>
        <translation>Use the operating system configuration</translation>
    </message>
    <message>
        <source>Adresse de configuration automatique du proxy</source>
        <translation>Automatic proxy configuration address</translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Configuration manuelle du proxy</source>
        <translation>Manual proxy configuration</translation>
    </message>
    <message>
        <source>Proxy HTTP :</source>
        <translation>HTTP proxy:</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Utiliser ce serveur pour tous les protocoles</source>
        <translation>Use this server for all protocols</translation>
    </message>
    <message>
        <source>Proxy SSL :</source>
        <translation>SSL proxy:</translation>
    </message>
    <message>
        <source>Proxy FTP :</source>
        <translation>FTP proxy:</translation>
    </message>
    <message>
        <source>Hôte SOCKS :</source>
        <translation>SOCKS host:</translation>
    </message>
    <message>
        <source>SOCKS v4</source>
        <translation>SOCKS v4</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>Pas de proxy pour :</source>
        <translation>No proxy for:</translation>
    </message>
    <message>
        <source>background-color: rgb(233, 234, 234);</source>
        <translation>background-color: rgb(233, 234, 234);</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>VireloPageAccueilV1</name>
    <message>
        <source>Images en ordre sans texte</source>
        <translation>Pictures in order without texts</translation>
    </message>
    <message>
        <source>Images en ordre avec texte</source>
        <translation>Pictures in order with texts</translation>
    </message>
    <message>
        <source>Associe texte et image</source>
        <translation>Match text and picture</translation>
    </message>
    <message>
        <source>Enregistre-toi</source>
        <translation>Record yourself</translation>
    </message>
    <message>
        <source>Écoute l'histoire</source>
        <translation>Listen to the story</translation>
    </message>
    <message>
        <source>Revenir à l'éditeur</source>
        <translation>Back to the editor</translation>
    </message>
</context>
<context>
    <name>VireloProxyPasswordDialog</name>
    <message>
        <source>Authentification requise</source>
        <translation>Authentication required</translation>
    </message>
    <message>
        <source>Votre connexion internet nécessite une authentification :</source>
        <translation>Your Internet connection requires authentication:</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Mot de passe :</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>VireloSSOLoginV1</name>
    <message>
        <source>Identification</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Identifiant :</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Authentification Virelo</source>
        <translation>Virelo sign-in</translation>
    </message>
    <message>
        <source>Pas de domaine renseigné</source>
        <translation>No domain set</translation>
    </message>
    <message>
        <source>Mot de passe : </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Domaine 
d'authentification</source>
        <translation>Sign-in 
domain</translation>
    </message>
    <message>
        <source>Je me connecte</source>
        <translation>Sign me in</translation>
    </message>
    <message>
        <source>Mot de passe oublié</source>
        <translation>Forgotten password</translation>
    </message>
    <message>
        <source>Ouvrir un compte</source>
        <translation>Open an account</translation>
    </message>
    <message>
        <source>Votre email :</source>
        <translation>Your e-mail:</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Créer mon compte</source>
        <translation>Create my account</translation>
    </message>
    <message>
        <source>Demande nouveau mot de passe</source>
        <translation>Ask for a new password</translation>
    </message>
    <message>
        <source>Domaine d'identification :</source>
        <translation>Sign-in domain:</translation>
    </message>
    <message>
        <source>@ecole.example</source>
        <translation>@ecole.example</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Identifiant ou mot de passe incorrect ...</source>
        <translation>Incorrect username or password ...</translation>
    </message>
    <message>
        <source>Connexion réussie pour l'utilisateur %1.</source>
        <translation>Signed in as %1.</translation>
    </message>
    <message>
        <source>Veuillez entrer une adresse mail valide</source>
        <translation>Please enter a valid e-mail address</translation>
    </message>
    <message>
        <source>Envoi de la demande en cours...</source>
        <translation>Sending the request...</translation>
    </message>
    <message>
        <source>Erreur requête réseau.
 Veuillez vérifier vos paramètres réseau</source>
        <translation>Network request error.
 Please check your network settings</translation>
    </message>
    <message>
        <source>Erreur requête réseau. Veuillez vérifier vos paramètres réseau</source>
        <translation>Network request error. Please check your network settings</translation>
    </message>
    <message>
        <source>Domaine ajouté avec succès</source>
        <translation>Domain added</translation>
    </message>
    <message>
        <source>Veuillez entrer un domaine valide</source>
        <translation>Please enter a valid domain</translation>
    </message>
    <message>
        <source>Le serveur d'identification ne répond pas : vérifiez la connexion au réseau, puis réessayez.</source>
        <translation>The sign-in server does not answer: check the network connection, then try again.</translation>
    </message>
</context>
<context>
    <name>VireloSplashScreenV1</name>
    <message>
        <source>Authentification</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Anonyme</source>
        <translation>Anonymous</translation>
    </message>
</context>
<context>
    <name>VireloStateMachineV1</name>
    <message>
        <source>Exercices</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Exercice</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Suite</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Un petit coup de pouce ?</source>
        <translation>A little help?</translation>
    </message>
</context>
<context>
    <name>VireloTexteV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Sans nom</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>&amp;Édition</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Im&amp;primer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;Gras</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Italique</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;Souligné</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>À gauc&amp;he</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>À d&amp;roite</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>Au c&amp;entre</source>
        <translation>C&amp;enter</translation>
    </message>
    <message>
        <source>&amp;Justifié</source>
        <translation>&amp;Justify</translation>
    </message>
    <message>
        <source>&amp;Couleur...</source>
        <translation>&amp;Colour...</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Sauvegarder sous...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Fichiers ODF (*.odt)</source>
        <translation>ODF files (*.odt)</translation>
    </message>
    <message>
        <source>Imprimer le document</source>
        <translation>Print the document</translation>
    </message>
</context>
<context>
    <name>VireloVisionneuseImageV1</name>
    <message>
        <source>Visionneuse Image</source>
        <translation>Picture viewer</translation>
    </message>
    <message>
        <source>&amp;Ouvrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Zoom &amp;In (25%)</source>
        <translation>Zoom &amp;In (25%)</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out (25%)</source>
        <translation>Zoom &amp;Out (25%)</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Taille Normale</source>
        <translation>&amp;Normal Size</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Ajuster a la fenetre</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>&amp;A propos</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Vue</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Impossible d'ouvrir %1.</source>
        <translation>Cannot open %1.</translation>
    </message>
    <message>
        <source>Ouvrir fichier</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>A Propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;La Visionneuse d'Image&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Permet d'afficher une image, de zoomer, d'ajuster la taille de l'image à la fenetre et d'imprimer (pdf). &lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;The Picture Viewer&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Shows a picture, zooms, fits the picture to the window and prints (pdf). &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>VireloWidgetAssistantEtapesV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>VireloWidgetContribution</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>2.3.1 Rôle</source>
        <translation>2.3.1 Role</translation>
    </message>
    <message>
        <source>2.3.3 Date</source>
        <translation>2.3.3 Date</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>2.3.2 Entité</source>
        <translation>2.3.2 Entity</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>VireloWidgetLOMFrV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Indexation LOMFR</source>
        <translation>LOMFR indexing</translation>
    </message>
    <message>
        <source>1.1 Identifiant</source>
        <translation>1.1 Identifier</translation>
    </message>
    <message>
        <source>1.1.1 Catalogue </source>
        <translation>1.1.1 Catalog </translation>
    </message>
    <message>
        <source>Valeur URI (Uniform Resource Identifier) contrainte</source>
        <translation>Constrained URI (Uniform Resource Identifier) value</translation>
    </message>
    <message>
        <source>URI</source>
        <translation>URI</translation>
    </message>
    <message>
        <source>1.1.2 Entrée </source>
        <translation>1.1.2 Entry </translation>
    </message>
    <message>
        <source>Entrez une adresse http:// valide</source>
        <translation>Enter a valid http:// address</translation>
    </message>
    <message>
        <source>Fournie par VireloMédiathèque</source>
        <translation>Provided by VireloMédiathèque</translation>
    </message>
    <message>
        <source>1.2 Titre </source>
        <translation>1.2 Title </translation>
    </message>
    <message>
        <source>Saisissez le titre que portera le module. Il sera suffixé .vro</source>
        <translation>Type the title the module will bear. It will end in .vro</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Sans'; font-size:10pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Ce Logiciel respecte la norme LOMFR (Learning Object Metadata) permettant de décrire les ressources produites facilitant ainsi leur indexation.&lt;/p&gt;
&lt;p align="justify" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Les documents produits sont ainsi plus facile à retrouver.&lt;/p&gt;
&lt;p align="justify" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Vous devez renseigner manuellement des informations précises quand à la ressource que vous produisez, condition indispensable à une indexation correcte ...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Sans'; font-size:10pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;This software follows the LOMFR (Learning Object Metadata) standard, which describes the resources produced and so makes them easier to index.&lt;/p&gt;
&lt;p align="justify" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;The documents produced are thus easier to find.&lt;/p&gt;
&lt;p align="justify" style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;You must fill in precise information about the resource you produce by hand: a correct indexing depends on it ...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <source>S'authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>VireloWidgetLOMSuiteV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Indexation LOM (2/2)</source>
        <translation>LOM indexing (2/2)</translation>
    </message>
    <message>
        <source>5.2 Type ressource pédagogique</source>
        <translation>5.2 Learning resource type</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>5.6 Niveau Public Cible</source>
        <translation>5.6 Target audience level</translation>
    </message>
    <message>
        <source>5.7 Tranche âge : </source>
        <translation>5.7 Age range: </translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>5.10 Proposition d'utilisation</source>
        <translation>5.10 Suggested use</translation>
    </message>
    <message>
        <source>5.12 Activités induites</source>
        <translation>5.12 Induced activities</translation>
    </message>
    <message>
        <source>5.14 Lieu</source>
        <translation>5.14 Place</translation>
    </message>
    <message>
        <source>5.13 Validation des acquis</source>
        <translation>5.13 Assessment of learning</translation>
    </message>
    <message>
        <source>5.15 Modalités pédagogiques</source>
        <translation>5.15 Teaching methods</translation>
    </message>
    <message>
        <source>5.16 Outils</source>
        <translation>5.16 Tools</translation>
    </message>
    <message>
        <source>6.1 Coût</source>
        <translation>6.1 Cost</translation>
    </message>
    <message>
        <source>6.2 Copyright et autres restrictions</source>
        <translation>6.2 Copyright and other restrictions</translation>
    </message>
    <message>
        <source>6.3 Description</source>
        <translation>6.3 Description</translation>
    </message>
    <message>
        <source>9.1 Objectif</source>
        <translation>9.1 Purpose</translation>
    </message>
    <message>
        <source>LabelAcacher</source>
        <translation>LabelAcacher</translation>
    </message>
    <message>
        <source>9.3 Description</source>
        <translation>9.3 Description</translation>
    </message>
    <message>
        <source>9.4 Mot-clé      </source>
        <translation>9.4 Keyword      </translation>
    </message>
    <message>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <source>S'authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>VireloWidgetLOMV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Indexation LOM (1/2)</source>
        <translation>LOM indexing (1/2)</translation>
    </message>
    <message>
        <source>1.5 Mot clé libre</source>
        <translation>1.5 Free keyword</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1.10 Typologie générale de document</source>
        <translation>1.10 General document type</translation>
    </message>
    <message>
        <source>4.1 Format</source>
        <translation>4.1 Format</translation>
    </message>
    <message>
        <source>4.2 Taille du fichier</source>
        <translation>4.2 File size</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>4.7 Durée</source>
        <translation>4.7 Duration</translation>
    </message>
    <message>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <source>S'authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>VireloWidgetSCOLOMFrV1</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Indexation ScoLOMFR</source>
        <translation>ScoLOMFR indexing</translation>
    </message>
    <message>
        <source>1.3 Langue </source>
        <translation>1.3 Language </translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>1.4 Description </source>
        <translation>1.4 Description </translation>
    </message>
    <message>
        <source>2.3 Contributions</source>
        <translation>2.3 Contributions</translation>
    </message>
    <message>
        <source>4.3 Localisation</source>
        <translation>4.3 Location</translation>
    </message>
    <message>
        <source>Ce Logiciel respecte également la norme ScoLOMFR.
La saisie des informations ci-dessus permet l'indexation de ce module dans le respect de la norme.</source>
        <translation>This software also follows the ScoLOMFR standard.
Filling in the information above lets this module be indexed as the standard requires.</translation>
    </message>
    <message>
        <source>Vous devez être authentifié pour modifier ou compléter ces informations</source>
        <translation>You must be signed in to change or complete this information</translation>
    </message>
    <message>
        <source>S'authentifier</source>
        <translation>Sign in</translation>
    </message>
</context>
<context>
    <name>VireloWidgetTaxon</name>
    <message>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
    <message>
        <source>9.2 Chemin taxon</source>
        <translation>9.2 Taxon path</translation>
    </message>
    <message>
        <source>9.2.1 Source</source>
        <translation>9.2.1 Source</translation>
    </message>
    <message>
        <source>9.2.2 Taxon</source>
        <translation>9.2.2 Taxon</translation>
    </message>
    <message>
        <source>9.2.2.1 ID</source>
        <translation>9.2.2.1 ID</translation>
    </message>
    <message>
        <source>9.2.2.2 Entrée</source>
        <translation>9.2.2.2 Entry</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>9.2.2.1 ID - </source>
        <translation>9.2.2.1 ID - </translation>
    </message>
    <message>
        <source>9.2.2.2 Entrée - </source>
        <translation>9.2.2.2 Entry - </translation>
    </message>
</context>
<context>
    <name>XmlRpcClient</name>
    <message>
        <source>Pas de gestionnaire réseau</source>
        <translation>No network manager</translation>
    </message>
    <message>
        <source>Réponse du serveur trop volumineuse (plus de %1 octets)</source>
        <translation>Server response too large (more than %1 bytes)</translation>
    </message>
    <message>
        <source>Le serveur a mis trop de temps à répondre (plus de %1 secondes) : la demande est abandonnée.</source>
        <translation>The server took too long to answer (more than %1 seconds): the request was given up.</translation>
    </message>
</context>
<context>
    <name>XmlRpcObject</name>
    <message>
        <source>parse error: invalid xml-rpc. not conforming to spec.</source>
        <translation>parse error: invalid xml-rpc. not conforming to spec.</translation>
    </message>
</context>
<context>
    <name>frmDisqueLocal</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&amp;Rechercher</source>
        <translation>&amp;Search</translation>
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