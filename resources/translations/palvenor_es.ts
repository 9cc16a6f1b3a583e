<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <translation>Logotipo de %1</translation>
    </message>
</context>
<context>
    <name>AnalysisDock</name>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Aportaciones</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>Cambio más cercano</translation>
    </message>
    <message>
        <source>Winner</source>
        <translation>Ganadora</translation>
    </message>
    <message>
        <source>Changes that alter the best option</source>
        <translation>Lo que cambia la mejor opción</translation>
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
        <translation>Importancia de %1: %2 → %3</translation>
    </message>
    <message>
        <source>%1 for %2: %3 → %4</source>
        <translation>%1 para %2: %3 → %4</translation>
    </message>
    <message>
        <source>Tie: %1</source>
        <translation>Empate: %1</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
    <message>
        <source>Options from best to worst. Gap: how far behind the best option, or the best option&apos;s lead over the next. Confidence: how often the option is best when each rating and importance may be one step off.</source>
        <translation>Opciones de la mejor a la peor. Diferencia: cuánto queda por detrás de la mejor opción, o la ventaja de la mejor opción sobre la siguiente. Confianza: con qué frecuencia la opción es la mejor cuando cada valoración e importancia puede variar un paso.</translation>
    </message>
    <message>
        <source>Still being worked out.</source>
        <translation>Aún se está calculando.</translation>
    </message>
</context>
<context>
    <name>AnalysisReport</name>
    <message>
        <source>Tie: %1 at %2</source>
        <translation>Empate: %1 con %2</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Mejor: %1</translation>
    </message>
    <message>
        <source>Best: %1 by %2</source>
        <translation>Mejor: %1 (+%2)</translation>
    </message>
    <message>
        <source>Decision: %1
</source>
        <translation>Decisión: %1
</translation>
    </message>
    <message>
        <source>Criteria (importance, range of importance that keeps the best option):
</source>
        <translation>Criterios (importancia, rango de importancia que mantiene la mejor opción):
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Options (score, rank, dominated by):
</source>
        <translation>Opciones (puntos, puesto, dominada por):
</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Nada que comparar.</translation>
    </message>
    <message>
        <source>Ratings (rating, contribution, nearest rating that changes the best option):
</source>
        <translation>Valoraciones (valoración, aportación, valoración más cercana que cambia la mejor opción):
</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>con %1</translation>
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
        <translation>%1 es la mejor en el %2 de las tablas en que cada valoración e importancia puede variar un paso.</translation>
    </message>
    <message>
        <source>Counted over every such table.</source>
        <translation>Contado sobre todas esas tablas.</translation>
    </message>
    <message>
        <source>Estimated from %1 sampled tables, to within %2 percentage points (95 %).</source>
        <translation>Estimado a partir de %1 tablas de muestra, con un margen de %2 puntos porcentuales (95 %).</translation>
    </message>
    <message>
        <source>Confidence: how often an option is best when each rating and importance may be one step off.</source>
        <translation>Confianza: con qué frecuencia una opción es la mejor cuando cada valoración e importancia puede variar un paso.</translation>
    </message>
    <message>
        <source>Options (score, rank, confidence, dominated by):
</source>
        <translation>Opciones (puntuación, rango, confianza, dominada por):
</translation>
    </message>
</context>
<context>
    <name>AnalysisTips</name>
    <message>
        <source>The best option of this decision and its lead. Click to show or hide the analysis (F9).</source>
        <translation>La mejor opción de esta decisión y su ventaja. Haga clic para mostrar u ocultar el análisis (F9).</translation>
    </message>
    <message>
        <source>%1: score %2, rank %3 of %4</source>
        <translation>%1: %2 puntos, puesto %3 de %4</translation>
    </message>
    <message>
        <source>The only option.</source>
        <translation>La única opción.</translation>
    </message>
    <message>
        <source>%1 behind the best option (%2).</source>
        <translation>%1 por detrás de la mejor opción (%2).</translation>
    </message>
    <message>
        <source>Tied for best with %1.</source>
        <translation>Empatada como mejor con %1.</translation>
    </message>
    <message>
        <source>Best; leads the next option by %1.</source>
        <translation>La mejor; aventaja a la siguiente en %1.</translation>
    </message>
    <message>
        <source>Dominated by %1: rated at least as high on every criterion and higher on one.</source>
        <translation>Dominada por %1: valorada al menos igual en cada criterio y más alto en uno.</translation>
    </message>
    <message>
        <source>Contribution: %1 × %2 = %3</source>
        <translation>Aportación: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>No rating here changes the best option.</source>
        <translation>Ninguna valoración aquí cambia la mejor opción.</translation>
    </message>
    <message>
        <source>At %1, the best option would be %2.</source>
        <translation>Con %1, la mejor opción sería %2.</translation>
    </message>
    <message>
        <source>At %1, %2 would tie for best.</source>
        <translation>Con %1, %2 empatarían como mejores.</translation>
    </message>
    <message>
        <source>Importance %1 of %2 in total: %3% of the weight.</source>
        <translation>Importancia %1 de %2 en total: %3 % del peso.</translation>
    </message>
    <message>
        <source>Any importance from 1 to 5 keeps the best option.</source>
        <translation>Cualquier importancia de 1 a 5 mantiene la mejor opción.</translation>
    </message>
    <message>
        <source>Importances from %1 to %2 keep the best option.</source>
        <translation>Las importancias de %1 a %2 mantienen la mejor opción.</translation>
    </message>
    <message>
        <source>How sure this is: still being worked out.</source>
        <translation>Grado de certeza: aún se está calculando.</translation>
    </message>
    <message>
        <source>Only an importance of %1 keeps the best option.</source>
        <translation>Solo una importancia de %1 mantiene la mejor opción.</translation>
    </message>
    <message>
        <source>Any importance from 1 to 5 keeps this tie.</source>
        <translation>Cualquier importancia de 1 a 5 mantiene este empate.</translation>
    </message>
    <message>
        <source>Only an importance of %1 keeps this tie.</source>
        <translation>Solo una importancia de %1 mantiene este empate.</translation>
    </message>
    <message>
        <source>Importances from %1 to %2 keep this tie.</source>
        <translation>Las importancias de %1 a %2 mantienen este empate.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>The file is missing.</source>
        <translation>Falta el archivo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message>
        <source>%1: this is the page&apos;s own file.</source>
        <translation>%1: es el propio archivo de la página.</translation>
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
        <translation>Aportaciones</translation>
    </message>
    <message>
        <source>No options to compare.</source>
        <translation>No hay opciones que comparar.</translation>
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
        <translation>Descripción...</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importancia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Remove criterion %1</source>
        <translation>Quitar el criterio %1</translation>
    </message>
    <message>
        <source>Removes the criterion with its ratings</source>
        <translation>Quita el criterio con sus valoraciones</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Descripción de %1</translation>
    </message>
    <message>
        <source>Importance of %1</source>
        <translation>Importancia de %1</translation>
    </message>
    <message>
        <source>How much the criterion counts, from 1 (low) to 5 (high)</source>
        <translation>Cuánto cuenta el criterio, de 1 (baja) a 5 (alta)</translation>
    </message>
</context>
<context>
    <name>CsvWriter</name>
    <message>
        <source>Criterion</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>DecisionFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it has more than %1 criteria</source>
        <translation>tiene más de %1 criterios</translation>
    </message>
    <message>
        <source>it has more than %1 options</source>
        <translation>tiene más de %1 opciones</translation>
    </message>
    <message>
        <source>it has more than %1 ratings</source>
        <translation>tiene más de %1 valoraciones</translation>
    </message>
</context>
<context>
    <name>DecisionReader</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>it is damaged or not a decision file (%1)</source>
        <translation>está dañado o no es un archivo de decisión (%1)</translation>
    </message>
    <message>
        <source>it is not a decision file</source>
        <translation>no es un archivo de decisión</translation>
    </message>
</context>
<context>
    <name>DecisionTable</name>
    <message>
        <source>Importance</source>
        <translation>Importancia</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
</context>
<context>
    <name>DefaultTitle</name>
    <message>
        <source>Criateria %1</source>
        <translation>Criterio %1</translation>
    </message>
    <message>
        <source>Option %1</source>
        <translation>Opción %1</translation>
    </message>
</context>
<context>
    <name>DescriptionDialog</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Enter description...</source>
        <translation>Descripción...</translation>
    </message>
    <message>
        <source>Descrption for %1:</source>
        <translation>Descripción %1:</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Descripción de %1</translation>
    </message>
    <message>
        <source>A rating description cannot contain &quot;;&quot;: the decision file uses it to separate the ratings.</source>
        <translation>La descripción de una valoración no puede contener &quot;;&quot;: el archivo de decisión lo usa para separar las valoraciones.</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>no program reads from the pipe</source>
        <translation>ningún programa lee de la tubería</translation>
    </message>
</context>
<context>
    <name>GroupComparison</name>
    <message>
        <source>This page</source>
        <translation>Esta página</translation>
    </message>
    <message>
        <source>It shares no criterion with this decision.</source>
        <translation>No comparte ningún criterio con esta decisión.</translation>
    </message>
    <message>
        <source>It shares no option with this decision.</source>
        <translation>No comparte ninguna opción con esta decisión.</translation>
    </message>
</context>
<context>
    <name>GroupReport</name>
    <message>
        <source>%1: nothing to compare</source>
        <translation>%1: nada que comparar</translation>
    </message>
    <message>
        <source>%1: tie of %2 at %3</source>
        <translation>%1: empate entre %2 con %3</translation>
    </message>
    <message>
        <source>%1: best %2 at %3</source>
        <translation>%1: mejor %2 con %3</translation>
    </message>
    <message>
        <source>The group ties: %1 at %2</source>
        <translation>Empate en el grupo: %1 con %2</translation>
    </message>
    <message>
        <source>The group&apos;s choice: %1 at %2</source>
        <translation>Elección del grupo: %1 con %2</translation>
    </message>
    <message>
        <source>Agreement: %1</source>
        <translation>Acuerdo: %1</translation>
    </message>
    <message>
        <source>Kendall&apos;s W of the rankings each person&apos;s own scores give the options: 1 when everyone ranks them alike, near 0 when the rankings have nothing in common; a dash with fewer than two options, or when everyone ties them all.</source>
        <translation>W de Kendall de las clasificaciones que los puntos propios de cada persona dan a las opciones: 1 cuando todos las ordenan igual, cerca de 0 cuando las clasificaciones no tienen nada en común; un guion con menos de dos opciones, o cuando todos las empatan todas.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Importance of %1: %2</source>
        <translation>Importancia de %1: %2</translation>
    </message>
    <message>
        <source>%1 for %2: %3</source>
        <translation>%1 para %2: %3</translation>
    </message>
    <message>
        <source>%1&apos;s view makes %2 the group&apos;s choice</source>
        <translation>la opinión de %1 hace de %2 la elección del grupo</translation>
    </message>
    <message>
        <source>%1&apos;s view makes %2 tie as the group&apos;s choice</source>
        <translation>la opinión de %1 deja a %2 empatadas como elección del grupo</translation>
    </message>
    <message>
        <source>%1: not on this page</source>
        <translation>%1: no está en esta página</translation>
    </message>
    <message>
        <source>%1: not on this page, nor in the copies of %2</source>
        <translation>%1: no está en esta página ni en las copias de %2</translation>
    </message>
    <message>
        <source>%1: not in %2&apos;s copy</source>
        <translation>%1: no está en la copia de %2</translation>
    </message>
    <message>
        <source>%1: not in the copies of %2</source>
        <translation>%1: no está en las copias de %2</translation>
    </message>
    <message>
        <source>%1 is the group&apos;s choice in %2 of the tables that take each importance and rating from one of the people.</source>
        <translation>%1 es la elección del grupo en el %2 de las tablas que toman cada importancia y valoración de una de las personas.</translation>
    </message>
    <message>
        <source>Group confidence: how often an option is best when each importance and rating is taken from one of the people, each equally likely.</source>
        <translation>Confianza del grupo: con qué frecuencia una opción es la mejor cuando cada importancia y valoración se toma de una de las personas, todas igual de probables.</translation>
    </message>
    <message>
        <source>Group: %1
</source>
        <translation>Grupo: %1
</translation>
    </message>
    <message>
        <source>People (best option, its score):
</source>
        <translation>Personas (mejor opción, sus puntos):
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Group ranking (group score, group confidence):
</source>
        <translation>Clasificación del grupo (puntos del grupo, confianza del grupo):
</translation>
    </message>
    <message>
        <source>Group ranking (group score):
</source>
        <translation>Clasificación del grupo (puntos del grupo):
</translation>
    </message>
    <message>
        <source>Nothing to compare.</source>
        <translation>Nada que comparar.</translation>
    </message>
    <message>
        <source>Where you differ:
</source>
        <translation>Dónde diferís:
</translation>
    </message>
    <message>
        <source>nowhere</source>
        <translation>en ningún sitio</translation>
    </message>
    <message>
        <source>Left out:
</source>
        <translation>Omitidos:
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
        <translation>Descripción...</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>Quitar la opción %1</translation>
    </message>
    <message>
        <source>Removes the option with its ratings</source>
        <translation>Quita la opción con sus valoraciones</translation>
    </message>
    <message>
        <source>Description of %1</source>
        <translation>Descripción de %1</translation>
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
        <translation>%1 ninguna</translation>
    </message>
    <message>
        <source>Importance by person: %1</source>
        <translation>Importancia por persona: %1</translation>
    </message>
    <message>
        <source>Rating by person: %1</source>
        <translation>Valoración por persona: %1</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Decision</source>
        <translation>&amp;Decisión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Make decision</source>
        <translation>Decidir</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>Please create new file first!</source>
        <translation>¡Cree primero una decisión nueva!</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Can not save to file %1</source>
        <translation>No se puede guardar en el archivo %1</translation>
    </message>
    <message>
        <source>The file %1 was changed since it was opened. Overwrite it?</source>
        <translation>El archivo %1 ha cambiado desde que se abrió. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Can not open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a decision file (%2). What could be read is shown; save it under a new name.</source>
        <translation>El archivo %1 está dañado o no es un archivo de decisión (%2). Se muestra lo que se pudo leer; guárdelo con otro nombre.</translation>
    </message>
    <message>
        <source>Project changed</source>
        <translation>Decisión modificada</translation>
    </message>
    <message>
        <source>Do you want to save changes in %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar tabla</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Export PDF report...</source>
        <translation>Exportar informe PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Show analysis</source>
        <translation>Mostrar análisis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>New decision %1</source>
        <translation>Nueva decisión %1</translation>
    </message>
    <message>
        <source>The file %1 is not a decision file. An empty decision is shown; save it under a new name.</source>
        <translation>El archivo %1 no es un archivo de decisión. Se muestra una decisión vacía; guárdela con otro nombre.</translation>
    </message>
    <message>
        <source>Compare with others&apos; copies...</source>
        <translation>Comparar con las copias de otros...</translation>
    </message>
    <message>
        <source>Stop comparing</source>
        <translation>Dejar de comparar</translation>
    </message>
    <message>
        <source>Compare with others&apos; copies</source>
        <translation>Comparar con las copias de otros</translation>
    </message>
    <message>
        <source>These files can not be compared with %1:</source>
        <translation>Estos archivos no se pueden comparar con %1:</translation>
    </message>
    <message>
        <source>Rename decision...</source>
        <translation>Cambiar el nombre de la decisión...</translation>
    </message>
    <message>
        <source>Begin a decision with %1 (%2), or open one with %3 (%4).</source>
        <translation>Empiece una decisión con %1 (%2) o abra una con %3 (%4).</translation>
    </message>
    <message>
        <source>Right-click a page for export, print and undo.</source>
        <translation>Con el botón derecho sobre una página puede exportar, imprimir y deshacer.</translation>
    </message>
</context>
<context>
    <name>NewDialog</name>
    <message>
        <source>New project</source>
        <translation>Nueva decisión</translation>
    </message>
    <message>
        <source>Please specify name:</source>
        <translation>Indique un nombre:</translation>
    </message>
    <message>
        <source>New decision</source>
        <translation>Nueva decisión</translation>
    </message>
    <message>
        <source>Name of the new decision</source>
        <translation>Nombre de la nueva decisión</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>© %1 %2. All rights reserved.</source>
        <translation>© %1 %2. Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>PageExports</name>
    <message>
        <source>decision</source>
        <translation>decisión</translation>
    </message>
    <message>
        <source>Can not export to file %1</source>
        <translation>No se puede exportar al archivo %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export PDF report</source>
        <translation>Exportar informe PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be laid out.</source>
        <translation>No se pudo maquetar el informe.</translation>
    </message>
    <message>
        <source>Can not print %1</source>
        <translation>No se puede imprimir %1</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La impresora ha informado de un error.</translation>
    </message>
    <message>
        <source>CSV (comma) (*.csv)</source>
        <translation>CSV, coma (*.csv)</translation>
    </message>
    <message>
        <source>CSV (semicolon) (*.csv)</source>
        <translation>CSV, punto y coma (*.csv)</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Exportando a %1...</translation>
    </message>
</context>
<context>
    <name>PeoplePane</name>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Best option</source>
        <translation>Mejor opción</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Each person&apos;s own best option by their own copy, and its score.</source>
        <translation>La mejor opción de cada persona según su propia copia, con su puntuación.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Group score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Group confidence</source>
        <translation>Confianza</translation>
    </message>
    <message>
        <source>Options by their group score: the sum over the criteria of the mean importance times the mean rating. Group confidence: the option&apos;s expected share of the win when each judgement is taken from one of the people at random.</source>
        <translation>Opciones según su puntuación del grupo: la suma sobre los criterios de la importancia media por la valoración media. Confianza del grupo: la parte esperada de la victoria de la opción cuando cada juicio se toma al azar de una de las personas.</translation>
    </message>
    <message>
        <source>Group ranking</source>
        <translation>Clasificación del grupo</translation>
    </message>
    <message>
        <source>Where you differ</source>
        <translation>Dónde diferís</translation>
    </message>
    <message>
        <source>First the judgements where one person&apos;s view alone changes the group&apos;s choice, then the rest by how far apart the people are.</source>
        <translation>Primero los juicios en los que la opinión de una sola persona cambia la elección del grupo, luego el resto según lo lejos que estén las personas.</translation>
    </message>
    <message>
        <source>Still being worked out.</source>
        <translation>Todavía se está calculando.</translation>
    </message>
    <message>
        <source>… %1 more</source>
        <translation>… %1 más</translation>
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
        <translation>Cuánto cumple la opción el criterio, de -5 (peor) a +5 (mejor)</translation>
    </message>
    <message>
        <source>Opens a dialog to read and edit the description of this rating</source>
        <translation>Abre un diálogo para leer y editar la descripción de esta valoración</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>Rating of %1</source>
        <translation>Valoración de %1</translation>
    </message>
    <message>
        <source>Description of the rating of %1</source>
        <translation>Descripción de la valoración de %1</translation>
    </message>
    <message>
        <source>Describe this rating</source>
        <translation>Describir esta valoración</translation>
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
        <translation>%1 no es la descripción de una copia de recuperación</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 es demasiado grande</translation>
    </message>
    <message>
        <source>it holds no decision</source>
        <translation>no contiene ninguna decisión</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message numerus="yes">
        <source>Palvenor was not closed properly. Restore %n decisions with unsaved changes?</source>
        <translation>
            <numerusform>Palvenor no se cerró correctamente. ¿Restaurar %n decisión con cambios sin guardar?</numerusform>
            <numerusform>Palvenor no se cerró correctamente. ¿Restaurar %n decisiones con cambios sin guardar?</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>These recovery copies could not be read and were set aside:</source>
        <translation>Estas copias de recuperación no se pudieron leer y se apartaron:</translation>
    </message>
    <message>
        <source>In %1:</source>
        <translation>En %1:</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Untitled decision</source>
        <translation>Decisión sin título</translation>
    </message>
    <message>
        <source>Report of %1. Criteria: %2; options: %3.</source>
        <translation>Informe del %1. Criterios: %2; opciones: %3.</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>There are no options to compare.</source>
        <translation>No hay opciones que comparar.</translation>
    </message>
    <message>
        <source>These options share the best score of %1: %2.</source>
        <translation>Estas opciones comparten la mejor puntuación, %1: %2.</translation>
    </message>
    <message>
        <source>The best option is %1, with a score of %2, %3 ahead of the next.</source>
        <translation>La mejor opción es %1, con %2 puntos, %3 por delante de la siguiente.</translation>
    </message>
    <message>
        <source>The only option is %1, with a score of %2.</source>
        <translation>La única opción es %1, con %2 puntos.</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>The table is empty.</source>
        <translation>La tabla está vacía.</translation>
    </message>
    <message>
        <source>Options %1 to %2 of %3</source>
        <translation>Opciones %1 a %2 de %3</translation>
    </message>
    <message>
        <source>Importance</source>
        <translation>Importancia</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Aportaciones</translation>
    </message>
    <message>
        <source>What each criterion adds to or takes from an option&apos;s score (rating × importance).</source>
        <translation>Lo que cada criterio suma a la puntuación de una opción o le resta (valoración × importancia).</translation>
    </message>
    <message>
        <source>Contribution chart</source>
        <translation>Gráfico de aportaciones</translation>
    </message>
    <message>
        <source>Nearest changes that alter the best option</source>
        <translation>Cambios más cercanos que alteran la mejor opción</translation>
    </message>
    <message>
        <source>No change of a single importance or rating alters the best option.</source>
        <translation>Ningún cambio de una sola importancia o valoración altera la mejor opción.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Best option then</source>
        <translation>Mejor opción entonces</translation>
    </message>
    <message>
        <source>Importance of %1 from %2 to %3</source>
        <translation>Importancia de %1 de %2 a %3</translation>
    </message>
    <message>
        <source>Rating of %1 for %2 from %3 to %4</source>
        <translation>Valoración de %1 para %2 de %3 a %4</translation>
    </message>
    <message>
        <source>importance %1</source>
        <translation>importancia %1</translation>
    </message>
    <message>
        <source>rating %1</source>
        <translation>valoración %1</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Descripciones</translation>
    </message>
    <message>
        <source>Nothing is described.</source>
        <translation>No hay nada descrito.</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criterios</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Valoraciones</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Confidence</source>
        <translation>Confianza</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Compared with the copies of the same decision: %1.</source>
        <translation>Comparado con las copias de la misma decisión: %1.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Best option</source>
        <translation>Mejor opción</translation>
    </message>
    <message>
        <source>Group ranking</source>
        <translation>Clasificación del grupo</translation>
    </message>
    <message>
        <source>Group score</source>
        <translation>Puntos del grupo</translation>
    </message>
    <message>
        <source>Group confidence</source>
        <translation>Confianza del grupo</translation>
    </message>
    <message>
        <source>Where you differ</source>
        <translation>Dónde diferís</translation>
    </message>
    <message>
        <source>Everyone gave every importance and rating the same value.</source>
        <translation>Todos pusieron igual cada importancia y cada valoración.</translation>
    </message>
    <message>
        <source>%1 more judgements where you differ, by as much or less.</source>
        <translation>%1 juicios más en los que diferís lo mismo o menos.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Omitidos</translation>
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
        <translation>Muestra por qué gana la mejor opción de una decisión y por cuánto: la puntuación y el
puesto de cada opción, la ventaja, el rango de cada importancia que mantiene la mejor
opción, la aportación de cada valoración y la valoración más cercana que cambiaría la
mejor opción, y qué opciones están dominadas. El archivo se lee exactamente como lo lee
«Abrir...» de Palvenor. Con csv, html o pdf escribe en su lugar la tabla para hojas de
cálculo o el informe completo.</translation>
    </message>
    <message>
        <source>Output format: text (default), json, csv (the table
for spreadsheets), html or pdf (the report).</source>
        <translation>Formato de salida: text (predeterminado), json, csv (la tabla
para hojas de cálculo), html o pdf (el informe).</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>Write to file instead of standard output; - means
standard output.</source>
        <translation>Escribir en el archivo en lugar de la salida estándar;
- significa la salida estándar.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The decision file to analyse.</source>
        <translation>El archivo de decisión que analizar.</translation>
    </message>
    <message>
        <source>Give exactly one decision file; see --help.</source>
        <translation>Indique exactamente un archivo de decisión; vea --help.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;; use text, json, csv, html or pdf.</source>
        <translation>Formato desconocido &apos;%1&apos;; use text, json, csv, html o pdf.</translation>
    </message>
    <message>
        <source>Can not open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Can not lay out the report of %1.</source>
        <translation>No se puede maquetar el informe de %1.</translation>
    </message>
    <message>
        <source>Can not write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>el informe</translation>
    </message>
    <message>
        <source>Field separator of csv: , (default) or ; (what spreadsheets
expect where decimals are written with a comma).</source>
        <translation>Separador de campos de csv: , (predeterminado) o ; (lo que esperan
las hojas de cálculo donde los decimales se escriben con coma).</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>separador</translation>
    </message>
    <message>
        <source>Unknown separator &apos;%1&apos;; use , or ;.</source>
        <translation>Separador desconocido &apos;%1&apos;; use , o ;.</translation>
    </message>
    <message>
        <source>--separator goes with --format csv.</source>
        <translation>--separator solo se usa con --format csv.</translation>
    </message>
    <message>
        <source>DECISION.xml</source>
        <translation>DECISIÓN.xml</translation>
    </message>
    <message>
        <source>Compare with another person&apos;s copy of the decision,
read as the decision file is; repeat for each copy.
Adds the group&apos;s figures to text, json, html and pdf.</source>
        <translation>Comparar con la copia de otra persona, leída como
el archivo de decisión; repetir para cada copia.
Añade las cifras del grupo a text, json, html y pdf.</translation>
    </message>
    <message>
        <source>The csv format holds only the decision&apos;s table; leave out --with.</source>
        <translation>El formato csv contiene solo la tabla de la decisión; omita --with.</translation>
    </message>
    <message>
        <source>Can not compare %1 with %2: %3</source>
        <translation>No se puede comparar %1 con %2: %3</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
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
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Add criterion</source>
        <translation>Añadir criterio</translation>
    </message>
    <message>
        <source>Adds a criterion at the bottom of the table</source>
        <translation>Añade un criterio al final de la tabla</translation>
    </message>
    <message>
        <source>Add option</source>
        <translation>Añadir opción</translation>
    </message>
    <message>
        <source>Adds an option at the right of the table</source>
        <translation>Añade una opción a la derecha de la tabla</translation>
    </message>
    <message>
        <source>A decision holds at most %1 criteria.</source>
        <translation>Una decisión tiene como máximo %1 criterios.</translation>
    </message>
    <message>
        <source>A decision holds at most %1 options.</source>
        <translation>Una decisión tiene como máximo %1 opciones.</translation>
    </message>
    <message>
        <source>A decision holds at most %1 ratings.</source>
        <translation>Una decisión tiene como máximo %1 valoraciones.</translation>
    </message>
    <message>
        <source>Add criterion %1</source>
        <translation>Añadir el criterio %1</translation>
    </message>
    <message>
        <source>Add option %1</source>
        <translation>Añadir la opción %1</translation>
    </message>
    <message>
        <source>C%1 O%2</source>
        <translation>C%1 O%2</translation>
    </message>
    <message>
        <source>Remove criterion %1</source>
        <translation>Quitar el criterio %1</translation>
    </message>
    <message>
        <source>Removed criterion %1. Ctrl+Z brings it back.</source>
        <translation>Criterio %1 quitado. Ctrl+Z lo recupera.</translation>
    </message>
    <message>
        <source>Remove option %1</source>
        <translation>Quitar la opción %1</translation>
    </message>
    <message>
        <source>Removed option %1. Ctrl+Z brings it back.</source>
        <translation>Opción %1 quitada. Ctrl+Z la recupera.</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>Valorar %1</translation>
    </message>
    <message>
        <source>Importance of %1</source>
        <translation>Importancia de %1</translation>
    </message>
    <message>
        <source>Describe %1</source>
        <translation>Describir %1</translation>
    </message>
    <message>
        <source>Nothing to compare!</source>
        <translation>¡Nada que comparar!</translation>
    </message>
    <message>
        <source>%1 has value of %2<byte value="xd"/>
</source>
        <translation>%1 tiene una puntuación de %2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The best variant is %1 with value of %2</source>
        <translation><byte value="xd"/>
La mejor opción es %1 con una puntuación de %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
There are few equal variants with value %1:</source>
        <translation><byte value="xd"/>
Varias opciones empatan con una puntuación de %1:</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>Renombrar %1</translation>
    </message>
    <message>
        <source>Rate %1 for %2</source>
        <translation>Valorar %1 para %2</translation>
    </message>
    <message>
        <source>Describe %1 for %2</source>
        <translation>Describir %1 para %2</translation>
    </message>
</context>
<context>
    <name>TitleEditor</name>
    <message>
        <source>New title of %1</source>
        <translation>Nuevo título de %1</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
</context>
</TS>
