<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo de %1</translation>
    </message>
</context>
<context>
    <name>AnalysisDock</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Contributions</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>Changement le plus proche</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gagnante</translation>
    </message>
    <message>
        <source>Changes that alter the best option</source>
        <translation>Ce qui change la meilleure option</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>Importance of %1: %2 → %3</source>
        <translation>Importance de %1 : %2 → %3</translation>
    </message>
    <message>
        <source>%1 for %2: %3 → %4</source>
        <translation>%1 pour %2 : %3 → %4</translation>
    </message>
    <message>
        <source>Tie: %1</source>
        <translation>Égalité : %1</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>Options from best to worst. Gap: how far behind the best option, or the best option&apos;s lead over the next. Confidence: how often the option is best when each rating and importance may be one step off.</source>
        <translation>Options de la meilleure à la moins bonne. Écart : le retard sur la meilleure option, ou l&apos;avance de la meilleure option sur la suivante. Confiance : combien de fois l&apos;option est la meilleure quand chaque note et chaque importance peut varier d&apos;un cran.</translation>
    </message>
    <message>
        <source>Still being worked out.</source>
        <translation>Calcul en cours.</translation>
    </message>
</context>
<context>
    <name>AnalysisReport</name>
    <message>
        <source>Tie: %1 at %2</source>
        <translation>Égalité : %1 à %2</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Meilleure : %1</translation>
    </message>
    <message>
        <source>Best: %1 by %2</source>
        <translation>En tête : %1 (+%2)</translation>
    </message>
    <message>
        <source>Decision: %1
</source>
        <translation>Décision : %1
</translation>
    </message>
    <message>
        <source>Criteria (importance, range of importance that keeps the best option):
</source>
        <translation>Critères (importance, plage d&apos;importance qui garde la meilleure option) :
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Options (score, rank, dominated by):
</source>
        <translation>Options (score, rang, dominée par) :
</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Rien à comparer.</translation>
    </message>
    <message>
        <source>Ratings (rating, contribution, nearest rating that changes the best option):
</source>
        <translation>Notes (note, contribution, note la plus proche qui change la meilleure option) :
</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source>&lt;1 %</source>
        <translation>&lt;1 %</translation>
    </message>
    <message>
        <source>&gt;99 %</source>
        <translation>&gt;99 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 is best in %2 of the tables where each rating and importance may be one step off.</source>
        <translation>%1 est la meilleure dans %2 des tableaux où chaque note et chaque importance peut varier d&apos;un cran.</translation>
    </message>
    <message>
        <source>Counted over every such table.</source>
        <translation>Compté sur tous ces tableaux.</translation>
    </message>
    <message>
        <source>Estimated from %1 sampled tables, to within %2 percentage points (95 %).</source>
        <translation>Estimé sur %1 tableaux tirés au hasard, à %2 points de pourcentage près (95 %).</translation>
    </message>
    <message>
        <source>Confidence: how often an option is best when each rating and importance may be one step off.</source>
        <translation>Confiance : combien de fois une option est la meilleure quand chaque note et chaque importance peut varier d&apos;un cran.</translation>
    </message>
    <message>
        <source>Options (score, rank, confidence, dominated by):
</source>
        <translation>Options (score, rang, confiance, dominée par) :
</translation>
    </message>
</context>
<context>
    <name>AnalysisTips</name>
    <message>
        <source>The best option of this decision and its lead. Click to show or hide the analysis (F9).</source>
        <translation>La meilleure option de cette décision et son avance. Cliquer affiche ou masque l&apos;analyse (F9).</translation>
    </message>
    <message>
        <source>%1: score %2, rank %3 of %4</source>
        <translation>%1 : score %2, rang %3 sur %4</translation>
    </message>
    <message>
        <source>The only option.</source>
        <translation>La seule option.</translation>
    </message>
    <message>
        <source>%1 behind the best option (%2).</source>
        <translation>%1 de retard sur la meilleure option (%2).</translation>
    </message>
    <message>
        <source>Tied for best with %1.</source>
        <translation>À égalité pour la meilleure avec %1.</translation>
    </message>
    <message>
        <source>Best; leads the next option by %1.</source>
        <translation>Meilleure ; devance la suivante de %1.</translation>
    </message>
    <message>
        <source>Dominated by %1: rated at least as high on every criterion and higher on one.</source>
        <translation>Dominée par %1 : notée au moins aussi haut sur chaque critère et plus haut sur un.</translation>
    </message>
    <message>
        <source>Contribution: %1 × %2 = %3</source>
        <translation>Contribution : %1 × %2 = %3</translation>
    </message>
    <message>
        <source>No rating here changes the best option.</source>
        <translation>Aucune note ici ne change la meilleure option.</translation>
    </message>
    <message>
        <source>At %1, the best option would be %2.</source>
        <translation>À %1, la meilleure option serait %2.</translation>
    </message>
    <message>
        <source>At %1, %2 would tie for best.</source>
        <translation>À %1, %2 seraient à égalité pour la meilleure.</translation>
    </message>
    <message>
        <source>Importance %1 of %2 in total: %3% of the weight.</source>
        <translation>Importance %1 sur %2 au total : %3 % du poids.</translation>
    </message>
    <message>
        <source>Any importance from 1 to 5 keeps the best option.</source>
        <translation>Toute importance de 1 à 5 garde la meilleure option.</translation>
    </message>
    <message>
        <source>Importances from %1 to %2 keep the best option.</source>
        <translation>Les importances de %1 à %2 gardent la meilleure option.</translation>
    </message>
    <message>
        <source>How sure this is: still being worked out.</source>
        <translation>Degré de certitude : calcul en cours.</translation>
    </message>
    <message>
        <source>Only an importance of %1 keeps the best option.</source>
        <translation>Seule une importance de %1 garde la meilleure option.</translation>
    </message>
    <message>
        <source>Any importance from 1 to 5 keeps this tie.</source>
        <translation>Toute importance de 1 à 5 garde cette égalité.</translation>
    </message>
    <message>
        <source>Only an importance of %1 keeps this tie.</source>
        <translation>Seule une importance de %1 garde cette égalité.</translation>
    </message>
    <message>
        <source>Importances from %1 to %2 keep this tie.</source>
        <translation>Les importances de %1 à %2 gardent cette égalité.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>The file is missing.</source>
        <translation>Le fichier est introuvable.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1: this is the page&apos;s own file.</source>
        <translation>%1 : c&apos;est le fichier de la page elle-même.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>ContributionChart</name>
    <message>
        <source>Contributions</source>
        <translation>Contributions</translation>
    </message>
    <message>
        <source>No options to compare.</source>
        <translation>Aucune option à comparer.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2 : %3</translation>
    </message>
</context>
<context>
    <name>CriteriaElement</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Description...</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Remove criterion %1</source>
        <translation>Supprimer le critère %1</translation>
    </message>
    <message>
        <source>Removes the criterion with its ratings</source>
        <translation>Supprime le critère avec ses notes</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Description de %1</translation>
    </message>
    <message>
        <source>Importance of %1</source>
        <translation>Importance de %1</translation>
    </message>
    <message>
        <source>How much the criterion counts, from 1 (low) to 5 (high)</source>
        <translation>Combien le critère compte, de 1 (faible) à 5 (forte)</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>Criterion</source>
        <translation>Critère</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>DecisionFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it has more than %1 criteria</source>
        <translation>il a plus de %1 critères</translation>
    </message>
    <message>
        <source>it has more than %1 options</source>
        <translation>il a plus de %1 options</translation>
    </message>
    <message>
        <source>it has more than %1 ratings</source>
        <translation>il a plus de %1 notes</translation>
    </message>
</context>
<context>
    <name>DecisionReader</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>it is damaged or not a decision file (%1)</source>
        <translation>il est endommagé ou n&apos;est pas un fichier de décision (%1)</translation>
    </message>
    <message>
        <source>it is not a decision file</source>
        <translation>ce n&apos;est pas un fichier de décision</translation>
    </message>
</context>
<context>
    <name>DecisionTable</name>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>DefaultTitle</name>
    <message>
        <source>Criateria %1</source>
        <translation>Critère %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Option %1</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Description...</translation>
    </message>
    <message>
        <source>Descrption for %1:</source>
        <translation>Description %1 :</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Description de %1</translation>
    </message>
    <message>
        <source>A rating description cannot contain &quot;;&quot;: the decision file uses it to separate the ratings.</source>
        <translation>La description d&apos;une note ne peut pas contenir « ; » : le fichier de décision s&apos;en sert pour séparer les notes.</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>no program reads from the pipe</source>
        <translation>aucun programme ne lit le tube</translation>
    </message>
</context>
<context>
    <name>GroupComparison</name>
    <message>
        <source>This page</source>
        <translation>Cette page</translation>
    </message>
    <message>
        <source>It shares no criterion with this decision.</source>
        <translation>Elle n&apos;a aucun critère en commun avec cette décision.</translation>
    </message>
    <message>
        <source>It shares no option with this decision.</source>
        <translation>Elle n&apos;a aucune option en commun avec cette décision.</translation>
    </message>
</context>
<context>
    <name>GroupReport</name>
    <message>
        <source>%1: nothing to compare</source>
        <translation>%1 : rien à comparer</translation>
    </message>
    <message>
        <source>%1: tie of %2 at %3</source>
        <translation>%1 : égalité entre %2 à %3</translation>
    </message>
    <message>
        <source>%1: best %2 at %3</source>
        <translation>%1 : en tête %2 à %3</translation>
    </message>
    <message>
        <source>The group ties: %1 at %2</source>
        <translation>Égalité pour le groupe : %1 à %2</translation>
    </message>
    <message>
        <source>The group&apos;s choice: %1 at %2</source>
        <translation>Choix du groupe : %1 à %2</translation>
    </message>
    <message>
        <source>Agreement: %1</source>
        <translation>Accord : %1</translation>
    </message>
    <message>
        <source>Kendall&apos;s W of the rankings each person&apos;s own scores give the options: 1 when everyone ranks them alike, near 0 when the rankings have nothing in common; a dash with fewer than two options, or when everyone ties them all.</source>
        <translation>W de Kendall des classements que les scores propres de chaque personne donnent aux options : 1 quand tous les classent de la même façon, proche de 0 quand les classements n&apos;ont rien en commun ; un tiret avec moins de deux options, ou quand chacun les met toutes à égalité.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Importance of %1: %2</source>
        <translation>Importance de %1 : %2</translation>
    </message>
    <message>
        <source>%1 for %2: %3</source>
        <translation>%1 pour %2 : %3</translation>
    </message>
    <message>
        <source>%1&apos;s view makes %2 the group&apos;s choice</source>
        <translation>l&apos;avis de %1 fait de %2 le choix du groupe</translation>
    </message>
    <message>
        <source>%1&apos;s view makes %2 tie as the group&apos;s choice</source>
        <translation>l&apos;avis de %1 met %2 à égalité comme choix du groupe</translation>
    </message>
    <message>
        <source>%1: not on this page</source>
        <translation>%1 : absent de cette page</translation>
    </message>
    <message>
        <source>%1: not on this page, nor in the copies of %2</source>
        <translation>%1 : absent de cette page et des copies de %2</translation>
    </message>
    <message>
        <source>%1: not in %2&apos;s copy</source>
        <translation>%1 : absent de la copie de %2</translation>
    </message>
    <message>
        <source>%1: not in the copies of %2</source>
        <translation>%1 : absent des copies de %2</translation>
    </message>
    <message>
        <source>%1 is the group&apos;s choice in %2 of the tables that take each importance and rating from one of the people.</source>
        <translation>%1 est le choix du groupe dans %2 des tableaux qui prennent chaque importance et chaque note chez l&apos;une des personnes.</translation>
    </message>
    <message>
        <source>Group confidence: how often an option is best when each importance and rating is taken from one of the people, each equally likely.</source>
        <translation>Confiance du groupe : combien de fois une option est la meilleure quand chaque importance et chaque note est prise chez l&apos;une des personnes, chacune aussi probable.</translation>
    </message>
    <message>
        <source>Group: %1
</source>
        <translation>Groupe : %1
</translation>
    </message>
    <message>
        <source>People (best option, its score):
</source>
        <translation>Personnes (meilleure option, son score) :
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Group ranking (group score, group confidence):
</source>
        <translation>Classement du groupe (score du groupe, confiance du groupe) :
</translation>
    </message>
    <message>
        <source>Group ranking (group score):
</source>
        <translation>Classement du groupe (score du groupe) :
</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Rien à comparer.</translation>
    </message>
    <message>
        <source>Where you differ:
</source>
        <translation>Là où vous divergez :
</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nulle part</translation>
    </message>
    <message>
        <source>Left out:
</source>
        <translation>Laissés de côté :
</translation>
    </message>
</context>
<context>
    <name>GroupRunner</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>HeadElement</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Description...</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>Supprimer l&apos;option %1</translation>
    </message>
    <message>
        <source>Removes the option with its ratings</source>
        <translation>Supprime l&apos;option avec ses notes</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Description de %1</translation>
    </message>
</context>
<context>
    <name>LiveAnalysis</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 none</source>
        <translation>%1 aucune</translation>
    </message>
    <message>
        <source>Importance by person: %1</source>
        <translation>Importance par personne : %1</translation>
    </message>
    <message>
        <source>Rating by person: %1</source>
        <translation>Note par personne : %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Decision</source>
        <translation>&amp;Décision</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Make decision</source>
        <translation>Décider</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Please create new file first!</source>
        <translation>Veuillez d&apos;abord créer une nouvelle décision !</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Can not save to file %1</source>
        <translation>Impossible d&apos;enregistrer dans le fichier %1</translation>
    </message>
    <message>
        <source>The file %1 was changed since it was opened. Overwrite it?</source>
        <translation>Le fichier %1 a changé depuis son ouverture. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Can not open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a decision file (%2). What could be read is shown; save it under a new name.</source>
        <translation>Le fichier %1 est endommagé ou n&apos;est pas un fichier de décision (%2). Ce qui a pu être lu est affiché ; enregistrez-le sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Project changed</source>
        <translation>Décision modifiée</translation>
    </message>
    <message>
        <source>Do you want to save changes in %1?</source>
        <translation>Voulez-vous enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export PDF report...</source>
        <translation>Exporter le rapport PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Afficher l&apos;analyse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>New decision %1</source>
        <translation>Nouvelle décision %1</translation>
    </message>
    <message>
        <source>The file %1 is not a decision file. An empty decision is shown; save it under a new name.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de décision. Une décision vide est affichée ; enregistrez-la sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Compare with others&apos; copies...</source>
        <translation>Comparer avec les copies des autres...</translation>
    </message>
    <message>
        <source>Stop comparing</source>
        <translation>Arrêter la comparaison</translation>
    </message>
    <message>
        <source>Compare with others&apos; copies</source>
        <translation>Comparer avec les copies des autres</translation>
    </message>
    <message>
        <source>These files can not be compared with %1:</source>
        <translation>Ces fichiers ne peuvent pas être comparés avec %1 :</translation>
    </message>
    <message>
        <source>Rename decision...</source>
        <translation>Renommer la décision...</translation>
    </message>
    <message>
        <source>Begin a decision with %1 (%2), or open one with %3 (%4).</source>
        <translation>Commencez une décision avec %1 (%2) ou ouvrez-en une avec %3 (%4).</translation>
    </message>
    <message>
        <source>Right-click a page for export, print and undo.</source>
        <translation>Un clic droit sur une page propose l’export, l’impression et l’annulation.</translation>
    </message>
</context>
<context>
    <name>NewDialog</name>
    <message>
        <source>New project</source>
        <translation>Nouvelle décision</translation>
    </message>
    <message>
        <source>Please specify name:</source>
        <translation>Indiquez un nom :</translation>
    </message>
    <message>
        <source>New decision</source>
        <translation>Nouvelle décision</translation>
    </message>
    <message>
        <source>Name of the new decision</source>
        <translation>Nom de la nouvelle décision</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>PageExports</name>
    <message>
        <source>decision</source>
        <translation>décision</translation>
    </message>
    <message>
        <source>Can not export to file %1</source>
        <translation>Impossible d&apos;exporter dans le fichier %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export PDF report</source>
        <translation>Exporter le rapport PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>Le rapport n&apos;a pas pu être mis en page.</translation>
    </message>
    <message>
        <source>Can not print %1</source>
        <translation>Impossible d&apos;imprimer %1</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>L&apos;imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <source>CSV (comma) (*.csv)</source>
        <translation>CSV, virgule (*.csv)</translation>
    </message>
    <message>
        <source>CSV (semicolon) (*.csv)</source>
        <translation>CSV, point-virgule (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Exportation vers %1...</translation>
    </message>
</context>
<context>
    <name>PeoplePane</name>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Best option</source>
        <translation>Meilleure option</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Each person&apos;s own best option by their own copy, and its score.</source>
        <translation>La meilleure option de chaque personne selon sa propre copie, avec son score.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Group score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Group confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>Options by their group score: the sum over the criteria of the mean importance times the mean rating. Group confidence: the option&apos;s expected share of the win when each judgement is taken from one of the people at random.</source>
        <translation>Les options selon leur score du groupe : la somme sur les critères de l&apos;importance moyenne multipliée par la note moyenne. Confiance du groupe : la part attendue de la victoire de l&apos;option quand chaque jugement est pris au hasard chez l&apos;une des personnes.</translation>
    </message>
    <message>
        <source>Group ranking</source>
        <translation>Classement du groupe</translation>
    </message>
    <message>
        <source>Where you differ</source>
        <translation>Là où vous divergez</translation>
    </message>
    <message>
        <source>First the judgements where one person&apos;s view alone changes the group&apos;s choice, then the rest by how far apart the people are.</source>
        <translation>D&apos;abord les jugements où l&apos;avis d&apos;une seule personne change le choix du groupe, puis les autres selon l&apos;écart entre les personnes.</translation>
    </message>
    <message>
        <source>Still being worked out.</source>
        <translation>Encore en cours de calcul.</translation>
    </message>
    <message>
        <source>… %1 more</source>
        <translation>… %1 de plus</translation>
    </message>
</context>
<context>
    <name>RatingElement</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>-5</source>
        <translation>-5</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+5</source>
        <translation>+5</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>How well the option meets the criterion, from -5 (worst) to +5 (best)</source>
        <translation>À quel point l&apos;option remplit le critère, de -5 (pire) à +5 (meilleur)</translation>
    </message>
    <message>
        <source>Opens a dialog to read and edit the description of this rating</source>
        <translation>Ouvre une boîte de dialogue pour lire et modifier la description de cette note</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Rating of %1</source>
        <translation>Note de %1</translation>
    </message>
    <message>
        <source>Description of the rating of %1</source>
        <translation>Description de la note de %1</translation>
    </message>
    <message>
        <source>Describe this rating</source>
        <translation>Décrire cette note</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a recovery copy&apos;s description</source>
        <translation>%1 n&apos;est pas la description d&apos;une copie de récupération</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 est trop grand</translation>
    </message>
    <message>
        <source>it holds no decision</source>
        <translation>elle ne contient aucune décision</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>Palvenor was not closed properly. Restore %n decisions with unsaved changes?</source>
        <translation>
            <numerusform>Palvenor n&apos;a pas été fermé correctement. Restaurer %n décision avec des modifications non enregistrées ?</numerusform>
            <numerusform>Palvenor n&apos;a pas été fermé correctement. Restaurer %n décisions avec des modifications non enregistrées ?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>These recovery copies could not be read and were set aside:</source>
        <translation>Ces copies de récupération n&apos;ont pas pu être lues et ont été mises de côté :</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>Dans %1 :</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Untitled decision</source>
        <translation>Décision sans titre</translation>
    </message>
    <message>
        <source>Report of %1. Criteria: %2; options: %3.</source>
        <translation>Rapport du %1. Critères : %2 ; options : %3.</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>There are no options to compare.</source>
        <translation>Il n&apos;y a aucune option à comparer.</translation>
    </message>
    <message>
        <source>These options share the best score of %1: %2.</source>
        <translation>Ces options partagent le meilleur score de %1 : %2.</translation>
    </message>
    <message>
        <source>The best option is %1, with a score of %2, %3 ahead of the next.</source>
        <translation>La meilleure option est %1, avec un score de %2, %3 devant la suivante.</translation>
    </message>
    <message>
        <source>The only option is %1, with a score of %2.</source>
        <translation>La seule option est %1, avec un score de %2.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>Le tableau est vide.</translation>
    </message>
    <message>
        <source>Options %1 to %2 of %3</source>
        <translation>Options %1 à %2 sur %3</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Contributions</translation>
    </message>
    <message>
        <source>What each criterion adds to or takes from an option&apos;s score (rating × importance).</source>
        <translation>Ce que chaque critère ajoute au score d&apos;une option ou lui retire (note × importance).</translation>
    </message>
    <message>
        <source>Contribution chart</source>
        <translation>Graphique des contributions</translation>
    </message>
    <message>
        <source>Nearest changes that alter the best option</source>
        <translation>Changements les plus proches qui modifient la meilleure option</translation>
    </message>
    <message>
        <source>No change of a single importance or rating alters the best option.</source>
        <translation>Aucun changement d&apos;une seule importance ou note ne modifie la meilleure option.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changement</translation>
    </message>
    <message>
        <source>Best option then</source>
        <translation>Meilleure option alors</translation>
    </message>
    <message>
        <source>Importance of %1 from %2 to %3</source>
        <translation>Importance de %1 de %2 à %3</translation>
    </message>
    <message>
        <source>Rating of %1 for %2 from %3 to %4</source>
        <translation>Note de %1 pour %2 de %3 à %4</translation>
    </message>
    <message>
        <source>importance %1</source>
        <translation>importance %1</translation>
    </message>
    <message>
        <source>rating %1</source>
        <translation>note %1</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descriptions</translation>
    </message>
    <message>
        <source>Nothing is described.</source>
        <translation>Rien n&apos;est décrit.</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critères</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confiance</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Compared with the copies of the same decision: %1.</source>
        <translation>Comparé avec les copies de la même décision : %1.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Best option</source>
        <translation>Meilleure option</translation>
    </message>
    <message>
        <source>Group ranking</source>
        <translation>Classement du groupe</translation>
    </message>
    <message>
        <source>Group score</source>
        <translation>Score du groupe</translation>
    </message>
    <message>
        <source>Group confidence</source>
        <translation>Confiance du groupe</translation>
    </message>
    <message>
        <source>Where you differ</source>
        <translation>Là où vous divergez</translation>
    </message>
    <message>
        <source>Everyone gave every importance and rating the same value.</source>
        <translation>Tous ont fixé chaque importance et chaque note à l&apos;identique.</translation>
    </message>
    <message>
        <source>%1 more judgements where you differ, by as much or less.</source>
        <translation>%1 autres jugements où vous divergez autant ou moins.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Laissés de côté</translation>
    </message>
</context>
<context>
    <name>ReportTool</name>
    <message>
        <source>Prints why the best option of a decision wins and how close the call is: every option&apos;s
score and rank, the margin, each importance&apos;s range that keeps the best option, each
rating&apos;s contribution and the nearest rating that would change the best option, and
which options are dominated. The file is read exactly as Palvenor&apos;s Open... reads it.
With csv, html or pdf it writes the table for spreadsheets or the whole report instead.</source>
        <translation>Affiche pourquoi la meilleure option d&apos;une décision l&apos;emporte et de combien : le score et
le rang de chaque option, l&apos;écart, la plage de chaque importance qui garde la meilleure
option, la contribution de chaque note et la note la plus proche qui changerait la
meilleure option, et quelles options sont dominées. Le fichier est lu exactement comme
le lit « Ouvrir... » de Palvenor. Avec csv, html ou pdf, écrit à la place le tableau pour
les tableurs ou le rapport complet.</translation>
    </message>
    <message>
        <source>Output format: text (default), json, csv (the table
for spreadsheets), html or pdf (the report).</source>
        <translation>Format de sortie : text (par défaut), json, csv (le tableau
pour les tableurs), html ou pdf (le rapport).</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>Write to file instead of standard output; - means
standard output.</source>
        <translation>Écrire dans le fichier au lieu de la sortie standard ;
- désigne la sortie standard.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The decision file to analyse.</source>
        <translation>Le fichier de décision à analyser.</translation>
    </message>
    <message>
        <source>Give exactly one decision file; see --help.</source>
        <translation>Indiquez exactement un fichier de décision ; voir --help.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; use text, json, csv, html or pdf.</source>
        <translation>Format inconnu « %1 » ; utilisez text, json, csv, html ou pdf.</translation>
    </message>
    <message>
        <source>Can not open file %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Can not lay out the report of %1.</source>
        <translation>Impossible de mettre en page le rapport de %1.</translation>
    </message>
    <message>
        <source>Can not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>le rapport</translation>
    </message>
    <message>
        <source>Field separator of csv: , (default) or ; (what spreadsheets
expect where decimals are written with a comma).</source>
        <translation>Séparateur de champs pour csv : , (par défaut) ou ; (ce qu&apos;attendent
les tableurs là où les décimales s&apos;écrivent avec une virgule).</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>séparateur</translation>
    </message>
    <message>
        <source>Unknown separator &apos;%1&apos;; use , or ;.</source>
        <translation>Séparateur inconnu « %1 » ; utilisez , ou ;.</translation>
    </message>
    <message>
        <source>--separator goes with --format csv.</source>
        <translation>--separator ne s&apos;emploie qu&apos;avec --format csv.</translation>
    </message>
    <message>
        <source>DECISION.xml</source>
        <translation>DÉCISION.xml</translation>
    </message>
    <message>
        <source>Compare with another person&apos;s copy of the decision,
read as the decision file is; repeat for each copy.
Adds the group&apos;s figures to text, json, html and pdf.</source>
        <translation>Comparer avec la copie d&apos;une autre personne, lue
comme le fichier de décision ; à répéter pour
chaque copie. Ajoute les chiffres du groupe à text,
json, html et pdf.</translation>
    </message>
    <message>
        <source>The csv format holds only the decision&apos;s table; leave out --with.</source>
        <translation>Le format csv ne contient que le tableau de la décision ; omettez --with.</translation>
    </message>
    <message>
        <source>Can not compare %1 with %2: %3</source>
        <translation>Impossible de comparer %1 avec %2 : %3</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus d&apos;espace libre sur le disque</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Fichier ou dossier introuvable</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
</context>
<context>
    <name>TabElement</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critères</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Add criterion</source>
        <translation>Ajouter critère</translation>
    </message>
    <message>
        <source>Adds a criterion at the bottom of the table</source>
        <translation>Ajoute un critère en bas du tableau</translation>
    </message>
    <message>
        <source>Add option</source>
        <translation>Ajouter option</translation>
    </message>
    <message>
        <source>Adds an option at the right of the table</source>
        <translation>Ajoute une option à droite du tableau</translation>
    </message>
    <message>
        <source>A decision holds at most %1 criteria.</source>
        <translation>Une décision compte au plus %1 critères.</translation>
    </message>
    <message>
        <source>A decision holds at most %1 options.</source>
        <translation>Une décision compte au plus %1 options.</translation>
    </message>
    <message>
        <source>A decision holds at most %1 ratings.</source>
        <translation>Une décision compte au plus %1 notes.</translation>
    </message>
    <message>
        <source>Add criterion %1</source>
        <translation>Ajouter le critère %1</translation>
    </message>
    <message>
        <source>Add option %1</source>
        <translation>Ajouter l&apos;option %1</translation>
    </message>
    <message>
        <source>C%1 O%2</source>
        <translation>C%1 O%2</translation>
    </message>
    <message>
        <source>Remove criterion %1</source>
        <translation>Supprimer le critère %1</translation>
    </message>
    <message>
        <source>Removed criterion %1. Ctrl+Z brings it back.</source>
        <translation>Critère %1 supprimé. Ctrl+Z le rétablit.</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>Supprimer l&apos;option %1</translation>
    </message>
    <message>
        <source>Removed option %1. Ctrl+Z brings it back.</source>
        <translation>Option %1 supprimée. Ctrl+Z la rétablit.</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>Noter %1</translation>
    </message>
    <message>
        <source>Importance of %1</source>
        <translation>Importance de %1</translation>
    </message>
    <message>
        <source>Describe %1</source>
        <translation>Décrire %1</translation>
    </message>
    <message>
        <source>Nothing to compare!</source>
        <translation>Rien à comparer !</translation>
    </message>
    <message>
        <source>%1 has value of %2<byte value="xd"/>
</source>
        <translation>%1 a un score de %2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The best variant is %1 with value of %2</source>
        <translation><byte value="xd"/>
La meilleure option est %1 avec un score de %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
There are few equal variants with value %1:</source>
        <translation><byte value="xd"/>
Plusieurs options sont à égalité avec un score de %1 :</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renommer %1</translation>
    </message>
    <message>
        <source>Rate %1 for %2</source>
        <translation>Noter %1 pour %2</translation>
    </message>
    <message>
        <source>Describe %1 for %2</source>
        <translation>Décrire %1 pour %2</translation>
    </message>
</context>
<context>
    <name>TitleEditor</name>
    <message>
        <source>New title of %1</source>
        <translation>Nouveau titre de %1</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
</context>
</TS>
