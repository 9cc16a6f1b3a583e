<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logo von %1</translation>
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
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangfolge</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>Nächste Änderung</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Gewinner</translation>
    </message>
    <message>
        <source>Changes that alter the best option</source>
        <translation>Was die beste Option ändert</translation>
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
        <translation>Gewicht von %1: %2 → %3</translation>
    </message>
    <message>
        <source>%1 for %2: %3 → %4</source>
        <translation>%1 für %2: %3 → %4</translation>
    </message>
    <message>
        <source>Tie: %1</source>
        <translation>Gleichstand: %1</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <source>Options from best to worst. Gap: how far behind the best option, or the best option&apos;s lead over the next. Confidence: how often the option is best when each rating and importance may be one step off.</source>
        <translation>Optionen von der besten zur schlechtesten. Abstand: wie weit hinter der besten Option, oder der Vorsprung der besten Option vor der nächsten. Zuverlässigkeit: wie oft die Option die beste ist, wenn jede Bewertung und jedes Gewicht um eine Stufe abweichen kann.</translation>
    </message>
    <message>
        <source>Still being worked out.</source>
        <translation>Wird noch berechnet.</translation>
    </message>
</context>
<context>
    <name>AnalysisReport</name>
    <message>
        <source>Tie: %1 at %2</source>
        <translation>Gleichstand: %1 mit %2</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Beste: %1</translation>
    </message>
    <message>
        <source>Best: %1 by %2</source>
        <translation>Beste: %1, +%2</translation>
    </message>
    <message>
        <source>Decision: %1
</source>
        <translation>Entscheidung: %1
</translation>
    </message>
    <message>
        <source>Criteria (importance, range of importance that keeps the best option):
</source>
        <translation>Kriterien (Gewicht, Bereich des Gewichts, der die beste Option hält):
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Options (score, rank, dominated by):
</source>
        <translation>Optionen (Punkte, Rang, dominiert von):
</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Ratings (rating, contribution, nearest rating that changes the best option):
</source>
        <translation>Bewertungen (Bewertung, Beitrag, nächste Bewertung, die die beste Option ändert):
</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>bei %1</translation>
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
        <translation>%1 ist in %2 der Tabellen die beste Option, in denen jede Bewertung und jedes Gewicht um eine Stufe abweichen kann.</translation>
    </message>
    <message>
        <source>Counted over every such table.</source>
        <translation>Über alle solchen Tabellen gezählt.</translation>
    </message>
    <message>
        <source>Estimated from %1 sampled tables, to within %2 percentage points (95 %).</source>
        <translation>Geschätzt aus %1 Stichproben-Tabellen, auf %2 Prozentpunkte genau (95 %).</translation>
    </message>
    <message>
        <source>Confidence: how often an option is best when each rating and importance may be one step off.</source>
        <translation>Zuverlässigkeit: wie oft eine Option die beste ist, wenn jede Bewertung und jedes Gewicht um eine Stufe abweichen kann.</translation>
    </message>
    <message>
        <source>Options (score, rank, confidence, dominated by):
</source>
        <translation>Optionen (Punkte, Rang, Zuverlässigkeit, dominiert von):
</translation>
    </message>
</context>
<context>
    <name>AnalysisTips</name>
    <message>
        <source>The best option of this decision and its lead. Click to show or hide the analysis (F9).</source>
        <translation>Die beste Option dieser Entscheidung und ihr Vorsprung. Klicken blendet die Analyse ein oder aus (F9).</translation>
    </message>
    <message>
        <source>%1: score %2, rank %3 of %4</source>
        <translation>%1: %2 Punkte, Rang %3 von %4</translation>
    </message>
    <message>
        <source>The only option.</source>
        <translation>Die einzige Option.</translation>
    </message>
    <message>
        <source>%1 behind the best option (%2).</source>
        <translation>%1 hinter der besten Option (%2).</translation>
    </message>
    <message>
        <source>Tied for best with %1.</source>
        <translation>Gleichauf als beste mit %1.</translation>
    </message>
    <message>
        <source>Best; leads the next option by %1.</source>
        <translation>Beste; %1 vor der nächsten Option.</translation>
    </message>
    <message>
        <source>Dominated by %1: rated at least as high on every criterion and higher on one.</source>
        <translation>Dominiert von %1: in jedem Kriterium mindestens gleich hoch bewertet und in einem höher.</translation>
    </message>
    <message>
        <source>Contribution: %1 × %2 = %3</source>
        <translation>Beitrag: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>No rating here changes the best option.</source>
        <translation>Keine Bewertung hier ändert die beste Option.</translation>
    </message>
    <message>
        <source>At %1, the best option would be %2.</source>
        <translation>Bei %1 wäre %2 die beste Option.</translation>
    </message>
    <message>
        <source>At %1, %2 would tie for best.</source>
        <translation>Bei %1 lägen %2 gleichauf vorn.</translation>
    </message>
    <message>
        <source>Importance %1 of %2 in total: %3% of the weight.</source>
        <translation>Gewicht %1 von insgesamt %2: %3 % der Gewichtung.</translation>
    </message>
    <message>
        <source>Any importance from 1 to 5 keeps the best option.</source>
        <translation>Jedes Gewicht von 1 bis 5 hält die beste Option.</translation>
    </message>
    <message>
        <source>Importances from %1 to %2 keep the best option.</source>
        <translation>Gewichte von %1 bis %2 halten die beste Option.</translation>
    </message>
    <message>
        <source>How sure this is: still being worked out.</source>
        <translation>Wie sicher das ist: wird noch berechnet.</translation>
    </message>
    <message>
        <source>Only an importance of %1 keeps the best option.</source>
        <translation>Nur ein Gewicht von %1 hält die beste Option.</translation>
    </message>
    <message>
        <source>Any importance from 1 to 5 keeps this tie.</source>
        <translation>Jedes Gewicht von 1 bis 5 hält diesen Gleichstand.</translation>
    </message>
    <message>
        <source>Only an importance of %1 keeps this tie.</source>
        <translation>Nur ein Gewicht von %1 hält diesen Gleichstand.</translation>
    </message>
    <message>
        <source>Importances from %1 to %2 keep this tie.</source>
        <translation>Gewichte von %1 bis %2 halten diesen Gleichstand.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>The file is missing.</source>
        <translation>Die Datei fehlt.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1: this is the page&apos;s own file.</source>
        <translation>%1: Das ist die eigene Datei der Seite.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ContributionChart</name>
    <message>
        <source>Contributions</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>No options to compare.</source>
        <translation>Keine Optionen zu vergleichen.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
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
        <translation>Beschreibung...</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Wenig</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Viel</translation>
    </message>
    <message>
        <source>Remove criterion %1</source>
        <translation>Kriterium %1 entfernen</translation>
    </message>
    <message>
        <source>Removes the criterion with its ratings</source>
        <translation>Entfernt das Kriterium mit seinen Bewertungen</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Beschreibung von %1</translation>
    </message>
    <message>
        <source>Importance of %1</source>
        <translation>Gewicht von %1</translation>
    </message>
    <message>
        <source>How much the criterion counts, from 1 (low) to 5 (high)</source>
        <translation>Wie stark das Kriterium zählt, von 1 (niedrig) bis 5 (hoch)</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>Criterion</source>
        <translation>Kriterium</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>DecisionFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it has more than %1 criteria</source>
        <translation>sie hat mehr als %1 Kriterien</translation>
    </message>
    <message>
        <source>it has more than %1 options</source>
        <translation>sie hat mehr als %1 Optionen</translation>
    </message>
    <message>
        <source>it has more than %1 ratings</source>
        <translation>sie hat mehr als %1 Bewertungen</translation>
    </message>
</context>
<context>
    <name>DecisionReader</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>it is damaged or not a decision file (%1)</source>
        <translation>sie ist beschädigt oder keine Entscheidungsdatei (%1)</translation>
    </message>
    <message>
        <source>it is not a decision file</source>
        <translation>sie ist keine Entscheidungsdatei</translation>
    </message>
</context>
<context>
    <name>DecisionTable</name>
    <message>
        <source>Importance</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>DefaultTitle</name>
    <message>
        <source>Criateria %1</source>
        <translation>Kriterium %1</translation>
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
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Beschreibung...</translation>
    </message>
    <message>
        <source>Descrption for %1:</source>
        <translation>Beschreibung %1:</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Beschreibung von %1</translation>
    </message>
    <message>
        <source>A rating description cannot contain &quot;;&quot;: the decision file uses it to separate the ratings.</source>
        <translation>Eine Bewertungsbeschreibung darf kein &quot;;&quot; enthalten: die Entscheidungsdatei trennt damit die Bewertungen.</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>no program reads from the pipe</source>
        <translation>kein Programm liest aus der Pipe</translation>
    </message>
</context>
<context>
    <name>GroupComparison</name>
    <message>
        <source>This page</source>
        <translation>Diese Seite</translation>
    </message>
    <message>
        <source>It shares no criterion with this decision.</source>
        <translation>Sie hat kein Kriterium mit dieser Entscheidung gemeinsam.</translation>
    </message>
    <message>
        <source>It shares no option with this decision.</source>
        <translation>Sie hat keine Option mit dieser Entscheidung gemeinsam.</translation>
    </message>
</context>
<context>
    <name>GroupReport</name>
    <message>
        <source>%1: nothing to compare</source>
        <translation>%1: nichts zu vergleichen</translation>
    </message>
    <message>
        <source>%1: tie of %2 at %3</source>
        <translation>%1: Gleichstand von %2 mit %3</translation>
    </message>
    <message>
        <source>%1: best %2 at %3</source>
        <translation>%1: beste %2 mit %3</translation>
    </message>
    <message>
        <source>The group ties: %1 at %2</source>
        <translation>Gleichstand in der Gruppe: %1 mit %2</translation>
    </message>
    <message>
        <source>The group&apos;s choice: %1 at %2</source>
        <translation>Wahl der Gruppe: %1 mit %2</translation>
    </message>
    <message>
        <source>Agreement: %1</source>
        <translation>Übereinstimmung: %1</translation>
    </message>
    <message>
        <source>Kendall&apos;s W of the rankings each person&apos;s own scores give the options: 1 when everyone ranks them alike, near 0 when the rankings have nothing in common; a dash with fewer than two options, or when everyone ties them all.</source>
        <translation>Kendalls W der Rangfolgen, die die eigenen Punkte jeder Person den Optionen geben: 1, wenn alle sie gleich ordnen, nahe 0, wenn die Rangfolgen nichts gemeinsam haben; ein Strich bei weniger als zwei Optionen oder wenn bei allen alle gleichauf liegen.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Importance of %1: %2</source>
        <translation>Gewicht von %1: %2</translation>
    </message>
    <message>
        <source>%1 for %2: %3</source>
        <translation>%1 für %2: %3</translation>
    </message>
    <message>
        <source>%1&apos;s view makes %2 the group&apos;s choice</source>
        <translation>mit der Sicht von %1 wird %2 die Wahl der Gruppe</translation>
    </message>
    <message>
        <source>%1&apos;s view makes %2 tie as the group&apos;s choice</source>
        <translation>mit der Sicht von %1 liegen %2 als Wahl der Gruppe gleichauf</translation>
    </message>
    <message>
        <source>%1: not on this page</source>
        <translation>%1: nicht auf dieser Seite</translation>
    </message>
    <message>
        <source>%1: not on this page, nor in the copies of %2</source>
        <translation>%1: nicht auf dieser Seite und nicht in den Kopien von %2</translation>
    </message>
    <message>
        <source>%1: not in %2&apos;s copy</source>
        <translation>%1: nicht in der Kopie von %2</translation>
    </message>
    <message>
        <source>%1: not in the copies of %2</source>
        <translation>%1: nicht in den Kopien von %2</translation>
    </message>
    <message>
        <source>%1 is the group&apos;s choice in %2 of the tables that take each importance and rating from one of the people.</source>
        <translation>%1 ist in %2 der Tabellen die Wahl der Gruppe, die jedes Gewicht und jede Bewertung von einer der Personen nehmen.</translation>
    </message>
    <message>
        <source>Group confidence: how often an option is best when each importance and rating is taken from one of the people, each equally likely.</source>
        <translation>Zuverlässigkeit der Gruppe: wie oft eine Option die beste ist, wenn jedes Gewicht und jede Bewertung von einer der Personen genommen wird, jede gleich wahrscheinlich.</translation>
    </message>
    <message>
        <source>Group: %1
</source>
        <translation>Gruppe: %1
</translation>
    </message>
    <message>
        <source>People (best option, its score):
</source>
        <translation>Personen (beste Option, ihre Punkte):
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Group ranking (group score, group confidence):
</source>
        <translation>Rangfolge der Gruppe (Punkte der Gruppe, Zuverlässigkeit der Gruppe):
</translation>
    </message>
    <message>
        <source>Group ranking (group score):
</source>
        <translation>Rangfolge der Gruppe (Punkte der Gruppe):
</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Nichts zu vergleichen.</translation>
    </message>
    <message>
        <source>Where you differ:
</source>
        <translation>Wo ihr euch unterscheidet:
</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>nirgends</translation>
    </message>
    <message>
        <source>Left out:
</source>
        <translation>Ausgelassen:
</translation>
    </message>
</context>
<context>
    <name>GroupRunner</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <translation>Beschreibung...</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>Option %1 entfernen</translation>
    </message>
    <message>
        <source>Removes the option with its ratings</source>
        <translation>Entfernt die Option mit ihren Bewertungen</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Beschreibung von %1</translation>
    </message>
</context>
<context>
    <name>LiveAnalysis</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 none</source>
        <translation>%1 keine</translation>
    </message>
    <message>
        <source>Importance by person: %1</source>
        <translation>Gewicht je Person: %1</translation>
    </message>
    <message>
        <source>Rating by person: %1</source>
        <translation>Bewertung je Person: %1</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Decision</source>
        <translation>&amp;Entscheidung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Make decision</source>
        <translation>Entscheiden</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Please create new file first!</source>
        <translation>Bitte zuerst eine neue Entscheidung anlegen!</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Can not save to file %1</source>
        <translation>Die Datei %1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The file %1 was changed since it was opened. Overwrite it?</source>
        <translation>Die Datei %1 wurde seit dem Öffnen geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Can not open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a decision file (%2). What could be read is shown; save it under a new name.</source>
        <translation>Die Datei %1 ist beschädigt oder keine Entscheidungsdatei (%2). Was gelesen werden konnte, wird angezeigt; speichern Sie es unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>Project changed</source>
        <translation>Entscheidung geändert</translation>
    </message>
    <message>
        <source>Do you want to save changes in %1?</source>
        <translation>Möchten Sie die Änderungen in %1 speichern?</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Export PDF report...</source>
        <translation>PDF-Bericht exportieren...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Analyse anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>New decision %1</source>
        <translation>Neue Entscheidung %1</translation>
    </message>
    <message>
        <source>The file %1 is not a decision file. An empty decision is shown; save it under a new name.</source>
        <translation>Die Datei %1 ist keine Entscheidungsdatei. Eine leere Entscheidung wird angezeigt; speichern Sie sie unter einem neuen Namen.</translation>
    </message>
    <message>
        <source>Compare with others&apos; copies...</source>
        <translation>Mit den Kopien anderer vergleichen...</translation>
    </message>
    <message>
        <source>Stop comparing</source>
        <translation>Vergleich beenden</translation>
    </message>
    <message>
        <source>Compare with others&apos; copies</source>
        <translation>Mit den Kopien anderer vergleichen</translation>
    </message>
    <message>
        <source>These files can not be compared with %1:</source>
        <translation>Diese Dateien lassen sich nicht mit %1 vergleichen:</translation>
    </message>
    <message>
        <source>Rename decision...</source>
        <translation>Entscheidung umbenennen...</translation>
    </message>
    <message>
        <source>Begin a decision with %1 (%2), or open one with %3 (%4).</source>
        <translation>Beginnen Sie eine Entscheidung mit %1 (%2) oder öffnen Sie eine mit %3 (%4).</translation>
    </message>
    <message>
        <source>Right-click a page for export, print and undo.</source>
        <translation>Ein Rechtsklick auf eine Seite bietet Exportieren, Drucken und Rückgängig.</translation>
    </message>
</context>
<context>
    <name>NewDialog</name>
    <message>
        <source>New project</source>
        <translation>Neue Entscheidung</translation>
    </message>
    <message>
        <source>Please specify name:</source>
        <translation>Namen angeben:</translation>
    </message>
    <message>
        <source>New decision</source>
        <translation>Neue Entscheidung</translation>
    </message>
    <message>
        <source>Name of the new decision</source>
        <translation>Name der neuen Entscheidung</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>PageExports</name>
    <message>
        <source>decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Can not export to file %1</source>
        <translation>Export in die Datei %1 nicht möglich</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export PDF report</source>
        <translation>PDF-Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>Der Bericht konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Can not print %1</source>
        <translation>%1 kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>CSV (comma) (*.csv)</source>
        <translation>CSV, Komma (*.csv)</translation>
    </message>
    <message>
        <source>CSV (semicolon) (*.csv)</source>
        <translation>CSV, Semikolon (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Export nach %1 läuft...</translation>
    </message>
</context>
<context>
    <name>PeoplePane</name>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Best option</source>
        <translation>Beste Option</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Each person&apos;s own best option by their own copy, and its score.</source>
        <translation>Die beste Option jeder Person nach ihrer eigenen Kopie, mit ihren Punkten.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Group score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Group confidence</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <source>Options by their group score: the sum over the criteria of the mean importance times the mean rating. Group confidence: the option&apos;s expected share of the win when each judgement is taken from one of the people at random.</source>
        <translation>Optionen nach ihren Gruppenpunkten: die Summe über die Kriterien aus mittlerem Gewicht mal mittlerer Bewertung. Zuverlässigkeit der Gruppe: der erwartete Anteil der Option am Sieg, wenn jede Einschätzung zufällig von einer der Personen stammt.</translation>
    </message>
    <message>
        <source>Group ranking</source>
        <translation>Rangfolge der Gruppe</translation>
    </message>
    <message>
        <source>Where you differ</source>
        <translation>Wo ihr euch unterscheidet</translation>
    </message>
    <message>
        <source>First the judgements where one person&apos;s view alone changes the group&apos;s choice, then the rest by how far apart the people are.</source>
        <translation>Zuerst die Einschätzungen, bei denen die Sicht einer Person allein die Wahl der Gruppe ändert, dann die übrigen danach, wie weit die Personen auseinanderliegen.</translation>
    </message>
    <message>
        <source>Still being worked out.</source>
        <translation>Wird noch berechnet.</translation>
    </message>
    <message>
        <source>… %1 more</source>
        <translation>… %1 weitere</translation>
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
        <translation>Wie gut die Option das Kriterium erfüllt, von -5 (schlecht) bis +5 (gut)</translation>
    </message>
    <message>
        <source>Opens a dialog to read and edit the description of this rating</source>
        <translation>Öffnet einen Dialog, um die Beschreibung dieser Bewertung zu lesen und zu bearbeiten</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Rating of %1</source>
        <translation>Bewertung von %1</translation>
    </message>
    <message>
        <source>Description of the rating of %1</source>
        <translation>Beschreibung der Bewertung von %1</translation>
    </message>
    <message>
        <source>Describe this rating</source>
        <translation>Diese Bewertung beschreiben</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 is not a recovery copy&apos;s description</source>
        <translation>%1 ist keine Beschreibung einer Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 ist zu groß</translation>
    </message>
    <message>
        <source>it holds no decision</source>
        <translation>sie enthält keine Entscheidung</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>Palvenor was not closed properly. Restore %n decisions with unsaved changes?</source>
        <translation>
            <numerusform>Palvenor wurde nicht richtig beendet. %n Entscheidung mit ungespeicherten Änderungen wiederherstellen?</numerusform>
            <numerusform>Palvenor wurde nicht richtig beendet. %n Entscheidungen mit ungespeicherten Änderungen wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>These recovery copies could not be read and were set aside:</source>
        <translation>Diese Wiederherstellungskopien waren nicht lesbar und wurden beiseitegelegt:</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>In %1:</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Untitled decision</source>
        <translation>Unbenannte Entscheidung</translation>
    </message>
    <message>
        <source>Report of %1. Criteria: %2; options: %3.</source>
        <translation>Bericht vom %1. Kriterien: %2; Optionen: %3.</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>There are no options to compare.</source>
        <translation>Es gibt keine Optionen zu vergleichen.</translation>
    </message>
    <message>
        <source>These options share the best score of %1: %2.</source>
        <translation>Diese Optionen teilen sich die beste Punktzahl von %1: %2.</translation>
    </message>
    <message>
        <source>The best option is %1, with a score of %2, %3 ahead of the next.</source>
        <translation>Die beste Option ist %1 mit %2 Punkten, %3 vor der nächsten.</translation>
    </message>
    <message>
        <source>The only option is %1, with a score of %2.</source>
        <translation>Die einzige Option ist %1 mit %2 Punkten.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Rangfolge</translation>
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
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>Die Tabelle ist leer.</translation>
    </message>
    <message>
        <source>Options %1 to %2 of %3</source>
        <translation>Optionen %1 bis %2 von %3</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Beiträge</translation>
    </message>
    <message>
        <source>What each criterion adds to or takes from an option&apos;s score (rating × importance).</source>
        <translation>Was jedes Kriterium zur Punktzahl einer Option beiträgt oder davon abzieht (Bewertung × Gewicht).</translation>
    </message>
    <message>
        <source>Contribution chart</source>
        <translation>Beitragsdiagramm</translation>
    </message>
    <message>
        <source>Nearest changes that alter the best option</source>
        <translation>Nächste Änderungen, die die beste Option ändern</translation>
    </message>
    <message>
        <source>No change of a single importance or rating alters the best option.</source>
        <translation>Keine Änderung eines einzelnen Gewichts oder einer einzelnen Bewertung ändert die beste Option.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Best option then</source>
        <translation>Beste Option dann</translation>
    </message>
    <message>
        <source>Importance of %1 from %2 to %3</source>
        <translation>Gewicht von %1 von %2 auf %3</translation>
    </message>
    <message>
        <source>Rating of %1 for %2 from %3 to %4</source>
        <translation>Bewertung von %1 für %2 von %3 auf %4</translation>
    </message>
    <message>
        <source>importance %1</source>
        <translation>Gewicht %1</translation>
    </message>
    <message>
        <source>rating %1</source>
        <translation>Bewertung %1</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Beschreibungen</translation>
    </message>
    <message>
        <source>Nothing is described.</source>
        <translation>Nichts ist beschrieben.</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterien</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Zuverlässigkeit</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Compared with the copies of the same decision: %1.</source>
        <translation>Verglichen mit den Kopien derselben Entscheidung: %1.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Best option</source>
        <translation>Beste Option</translation>
    </message>
    <message>
        <source>Group ranking</source>
        <translation>Rangfolge der Gruppe</translation>
    </message>
    <message>
        <source>Group score</source>
        <translation>Punkte der Gruppe</translation>
    </message>
    <message>
        <source>Group confidence</source>
        <translation>Zuverlässigkeit der Gruppe</translation>
    </message>
    <message>
        <source>Where you differ</source>
        <translation>Wo ihr euch unterscheidet</translation>
    </message>
    <message>
        <source>Everyone gave every importance and rating the same value.</source>
        <translation>Alle haben jedes Gewicht und jede Bewertung gleich gesetzt.</translation>
    </message>
    <message>
        <source>%1 more judgements where you differ, by as much or less.</source>
        <translation>%1 weitere Urteile, in denen ihr euch gleich viel oder weniger unterscheidet.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgelassen</translation>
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
        <translation>Zeigt, warum die beste Option einer Entscheidung gewinnt und wie knapp es ist: Punkte und
Rang jeder Option, den Vorsprung, den Bereich jedes Gewichts, der die beste Option hält,
den Beitrag jeder Bewertung und die nächste Bewertung, die die beste Option ändern würde,
und welche Optionen dominiert sind. Die Datei wird genau so gelesen, wie Palvenor sie mit
„Öffnen...“ liest. Mit csv, html oder pdf schreibt es stattdessen die Tabelle für
Tabellenkalkulationen oder den ganzen Bericht.</translation>
    </message>
    <message>
        <source>Output format: text (default), json, csv (the table
for spreadsheets), html or pdf (the report).</source>
        <translation>Ausgabeformat: text (Standard), json, csv (die Tabelle
für Tabellenkalkulationen), html oder pdf (der Bericht).</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Write to file instead of standard output; - means
standard output.</source>
        <translation>In die Datei schreiben statt in die Standardausgabe;
- bedeutet Standardausgabe.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The decision file to analyse.</source>
        <translation>Die zu analysierende Entscheidungsdatei.</translation>
    </message>
    <message>
        <source>Give exactly one decision file; see --help.</source>
        <translation>Genau eine Entscheidungsdatei angeben; siehe --help.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; use text, json, csv, html or pdf.</source>
        <translation>Unbekanntes Format &apos;%1&apos;; text, json, csv, html oder pdf verwenden.</translation>
    </message>
    <message>
        <source>Can not open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Can not lay out the report of %1.</source>
        <translation>Der Bericht von %1 kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Can not write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>den Bericht</translation>
    </message>
    <message>
        <source>Field separator of csv: , (default) or ; (what spreadsheets
expect where decimals are written with a comma).</source>
        <translation>Feldtrenner für csv: , (Standard) oder ; (was Tabellenkalkulationen
erwarten, wo Dezimalzahlen ein Komma haben).</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>Trenner</translation>
    </message>
    <message>
        <source>Unknown separator &apos;%1&apos;; use , or ;.</source>
        <translation>Unbekannter Trenner &apos;%1&apos;; , oder ; verwenden.</translation>
    </message>
    <message>
        <source>--separator goes with --format csv.</source>
        <translation>--separator gilt nur mit --format csv.</translation>
    </message>
    <message>
        <source>DECISION.xml</source>
        <translation>ENTSCHEIDUNG.xml</translation>
    </message>
    <message>
        <source>Compare with another person&apos;s copy of the decision,
read as the decision file is; repeat for each copy.
Adds the group&apos;s figures to text, json, html and pdf.</source>
        <translation>Mit der Kopie einer anderen Person vergleichen,
gelesen wie die Entscheidungsdatei; für jede Kopie
wiederholen. Ergänzt text, json, html und pdf um die
Zahlen der Gruppe.</translation>
    </message>
    <message>
        <source>The csv format holds only the decision&apos;s table; leave out --with.</source>
        <translation>Das Format csv enthält nur die Tabelle der Entscheidung; --with weglassen.</translation>
    </message>
    <message>
        <source>Can not compare %1 with %2: %3</source>
        <translation>Kann %1 nicht mit %2 vergleichen: %3</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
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
        <translation>Krit.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Add criterion</source>
        <translation>Kriterium +</translation>
    </message>
    <message>
        <source>Adds a criterion at the bottom of the table</source>
        <translation>Fügt unten in der Tabelle ein Kriterium hinzu</translation>
    </message>
    <message>
        <source>Add option</source>
        <translation>Option +</translation>
    </message>
    <message>
        <source>Adds an option at the right of the table</source>
        <translation>Fügt rechts in der Tabelle eine Option hinzu</translation>
    </message>
    <message>
        <source>A decision holds at most %1 criteria.</source>
        <translation>Eine Entscheidung hat höchstens %1 Kriterien.</translation>
    </message>
    <message>
        <source>A decision holds at most %1 options.</source>
        <translation>Eine Entscheidung hat höchstens %1 Optionen.</translation>
    </message>
    <message>
        <source>A decision holds at most %1 ratings.</source>
        <translation>Eine Entscheidung hat höchstens %1 Bewertungen.</translation>
    </message>
    <message>
        <source>Add criterion %1</source>
        <translation>Kriterium %1 hinzufügen</translation>
    </message>
    <message>
        <source>Add option %1</source>
        <translation>Option %1 hinzufügen</translation>
    </message>
    <message>
        <source>C%1 O%2</source>
        <translation>K%1 O%2</translation>
    </message>
    <message>
        <source>Remove criterion %1</source>
        <translation>Kriterium %1 entfernen</translation>
    </message>
    <message>
        <source>Removed criterion %1. Ctrl+Z brings it back.</source>
        <translation>Kriterium %1 entfernt. Strg+Z holt es zurück.</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>Option %1 entfernen</translation>
    </message>
    <message>
        <source>Removed option %1. Ctrl+Z brings it back.</source>
        <translation>Option %1 entfernt. Strg+Z holt sie zurück.</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>%1 bewerten</translation>
    </message>
    <message>
        <source>Importance of %1</source>
        <translation>Gewicht von %1</translation>
    </message>
    <message>
        <source>Describe %1</source>
        <translation>%1 beschreiben</translation>
    </message>
    <message>
        <source>Nothing to compare!</source>
        <translation>Nichts zu vergleichen!</translation>
    </message>
    <message>
        <source>%1 has value of %2<byte value="xd"/>
</source>
        <translation>%1 hat %2 Punkte<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The best variant is %1 with value of %2</source>
        <translation><byte value="xd"/>
Die beste Option ist %1 mit %2 Punkten</translation>
    </message>
    <message>
        <source><byte value="xd"/>
There are few equal variants with value %1:</source>
        <translation><byte value="xd"/>
Mehrere Optionen liegen gleichauf mit %1 Punkten:</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>Rate %1 for %2</source>
        <translation>%1 für %2 bewerten</translation>
    </message>
    <message>
        <source>Describe %1 for %2</source>
        <translation>%1 für %2 beschreiben</translation>
    </message>
</context>
<context>
    <name>TitleEditor</name>
    <message>
        <source>New title of %1</source>
        <translation>Neuer Titel von %1</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
</context>
</TS>
