<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Amount</name>
    <message>
        <source>tablet</source>
        <translation>comprimido</translation>
    </message>
    <message>
        <source>tablets</source>
        <translation>comprimidos</translation>
    </message>
    <message>
        <source>capsule</source>
        <translation>cápsula</translation>
    </message>
    <message>
        <source>capsules</source>
        <translation>cápsulas</translation>
    </message>
    <message>
        <source>puff</source>
        <translation>inhalación</translation>
    </message>
    <message>
        <source>puffs</source>
        <translation>inhalaciones</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>gota</translation>
    </message>
    <message>
        <source>drops</source>
        <translation>gotas</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>mg</source>
        <translation>mg</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unidad</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>patch</source>
        <translation>parche</translation>
    </message>
    <message>
        <source>patches</source>
        <translation>parches</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>pulverización</translation>
    </message>
    <message>
        <source>sprays</source>
        <translation>pulverizaciones</translation>
    </message>
    <message>
        <source>sachet</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>sachets</source>
        <translation>sobres</translation>
    </message>
    <message>
        <source>Please enter the amount of each dose as a number, such as 1 or 0.5.</source>
        <translation>Escriba la cantidad de cada dosis como un número, por ejemplo 1 o 0,5.</translation>
    </message>
    <message>
        <source>The amount of each dose must be more than 0 and at most 1000.</source>
        <translation>La cantidad de cada dosis debe ser mayor que 0 y como máximo 1000.</translation>
    </message>
</context>
<context>
    <name>AsNeeded</name>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>The last dose of %1 was %2 ago; at least %3 hours are advised. Log it anyway?</source>
        <translation>La última dosis de %1 fue hace %2; se aconsejan al menos %3 horas. ¿Registrarla de todos modos?</translation>
    </message>
    <message>
        <source>%1 was taken once in the last 24 hours; at most once a day is advised. Log it anyway?</source>
        <translation>%1 se tomó una vez en las últimas 24 horas; se aconseja como máximo una vez al día. ¿Registrarla de todos modos?</translation>
    </message>
    <message>
        <source>%1 was taken %2 times in the last 24 hours; at most %3 a day are advised. Log it anyway?</source>
        <translation>%1 se tomó %2 veces en las últimas 24 horas; se aconsejan como máximo %3 al día. ¿Registrarla de todos modos?</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Reading the calendar file...</source>
        <translation>Leyendo el archivo de calendario...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Progreso de la importación</translation>
    </message>
    <message>
        <source>Importing the calendar: %1 of %2 events...</source>
        <translation>Importando el calendario: %1 de %2 eventos...</translation>
    </message>
</context>
<context>
    <name>Caregiver</name>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 has not answered %2 of %3 (%4).</source>
        <translation>%1 no ha respondido %2 de %3 (%4).</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <source>Dose: %1</source>
        <translation>Dosis: %1</translation>
    </message>
</context>
<context>
    <name>PlanRules</name>
    <message>
        <source>Please enter a time of day.</source>
        <translation>Escriba una hora del día.</translation>
    </message>
    <message>
        <source>A dosing has at most six times of day.</source>
        <translation>Una pauta tiene como máximo seis horas al día.</translation>
    </message>
    <message>
        <source>%1 is twice among the times of day.</source>
        <translation>%1 está dos veces entre las horas del día.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Exportar calendario...</translation>
    </message>
    <message>
        <source>&amp;Import Calendar...</source>
        <translation>&amp;Importar calendario...</translation>
    </message>
    <message>
        <source>&amp;Print Medicine List...</source>
        <translation>Im&amp;primir lista de medicamentos...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>E&amp;xit Vantrel Planner</source>
        <translation>&amp;Salir de Vantrel Planner</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Color &amp;Scheme</source>
        <translation>&amp;Esquema de colores</translation>
    </message>
    <message>
        <source>Cool &amp;Blue</source>
        <translation>A&amp;zul frío</translation>
    </message>
    <message>
        <source>&amp;Green/Yellow</source>
        <translation>&amp;Verde/Amarillo</translation>
    </message>
    <message>
        <source>&amp;Pastel</source>
        <translation>&amp;Pastel</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>&amp;email Settings</source>
        <translation>Configuración de &amp;correo</translation>
    </message>
    <message>
        <source>&amp;Household Sync...</source>
        <translation>Sincronización del &amp;hogar...</translation>
    </message>
    <message>
        <source>S&amp;ync Window...</source>
        <translation>&amp;Ventana de sincronización...</translation>
    </message>
    <message>
        <source>&amp;Caregiver E-mail...</source>
        <translation>Correo al c&amp;uidador...</translation>
    </message>
    <message>
        <source>&amp;Additional Options...</source>
        <translation>Opciones &amp;adicionales...</translation>
    </message>
    <message>
        <source>View &amp;Welcome Page</source>
        <translation>Ver página de &amp;bienvenida</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Enlaces</translation>
    </message>
    <message>
        <source>Online &amp;Support...</source>
        <translation>&amp;Soporte en línea...</translation>
    </message>
    <message>
        <source>Online &amp;Forums...</source>
        <translation>&amp;Foros en línea...</translation>
    </message>
    <message>
        <source>&amp;Pembra Software Home Page</source>
        <translation>Página de &amp;Pembra Software</translation>
    </message>
    <message>
        <source>&amp;Vantrel Home Page</source>
        <translation>Página de &amp;Vantrel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>an unknown time</source>
        <translation>una hora desconocida</translation>
    </message>
    <message>
        <source>The tables in &quot;%1&quot; are held by Vantrel Planner on the computer &quot;%2&quot; (process %3) since %4. If it no longer runs there (a data folder restored from a backup, or one on a shared drive), this computer can take the tables over.</source>
        <translation>Las tablas de «%1» las tiene Vantrel Planner en el equipo «%2» (proceso %3) desde %4. Si ya no se ejecuta allí (una carpeta de datos restaurada de una copia de seguridad, o una en una unidad compartida), este equipo puede hacerse cargo de las tablas.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Start Vantrel Planner to take them over.</source>
        <translation>Inicie Vantrel Planner para hacerse cargo de ellas.</translation>
    </message>
    <message>
        <source>Take them over?</source>
        <translation>¿Hacerse cargo de ellas?</translation>
    </message>
    <message>
        <source>The tables in &quot;%1&quot; could not be taken over.</source>
        <translation>No se pudo hacerse cargo de las tablas de «%1».</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>1 plan was imported.</source>
        <translation>Se importó 1 plan.</translation>
    </message>
    <message>
        <source>%1 plans were imported.</source>
        <translation>Se importaron %1 planes.</translation>
    </message>
    <message>
        <source>1 plan already in the profile was updated.</source>
        <translation>Se actualizó 1 plan que ya estaba en el perfil.</translation>
    </message>
    <message>
        <source>%1 plans already in the profile were updated.</source>
        <translation>Se actualizaron %1 planes que ya estaban en el perfil.</translation>
    </message>
    <message>
        <source>Added to the profile: %1 doctor(s), %2 medicine(s).</source>
        <translation>Añadido al perfil: %1 médico(s), %2 medicamento(s).</translation>
    </message>
    <message>
        <source>%1 event(s) were not imported:</source>
        <translation>%1 evento(s) no se importaron:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(sin resumen)</translation>
    </message>
    <message>
        <source>, about %1 days</source>
        <translation>, unos %1 días</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>%1: %2 left%3. Time to refill.</source>
        <translation>%1: quedan %2%3. Es hora de reponer.</translation>
    </message>
    <message>
        <source>Notification: Medicine - %1</source>
        <translation>Aviso: Medicamento - %1</translation>
    </message>
    <message>
        <source>Notification: Appointment - Dr. %1</source>
        <translation>Aviso: Cita - Dr. %1</translation>
    </message>
</context>
<context>
    <name>vantrel::Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>vantrel::ArrowBox</name>
    <message>
        <source>%1, up and down</source>
        <extracomment>The small up and down arrows beside a number box; %1 is the box&apos;s name.</extracomment>
        <translation>%1, arriba y abajo</translation>
    </message>
</context>
<context>
    <name>vantrel::CalendarPage</name>
    <message>
        <source>Display:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Visible Days</source>
        <translation>Días visibles</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Vista de calendario</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Ocultar calendario</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar calendario</translation>
    </message>
    <message>
        <source>The calendar could not be saved (%1). It is shown all the same.</source>
        <translation>No se pudo guardar el calendario (%1). Se muestra de todos modos.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>The calendar view allows you to view your appointments and medical reminders by time of day.  By default, the current day&apos;s schedule is shown below.  To switch dates, click on a date on the calendar.</source>
        <translation>La vista de calendario muestra sus citas y avisos médicos por hora del día.  De forma predeterminada, abajo se muestra la agenda del día actual.  Para cambiar de fecha, haga clic en una fecha del calendario.</translation>
    </message>
    <message>
        <source>The disk that holds the tables (&quot;%1&quot;) is full. The calendar is shown and reminders go on, but changes cannot be saved until there is room on it.</source>
        <translation>El disco que guarda las tablas («%1») está lleno. El calendario se muestra y los avisos siguen, pero los cambios no pueden guardarse hasta que haya espacio.</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicamento</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>5 Days</source>
        <translation>5 días</translation>
    </message>
    <message>
        <source>15 min.</source>
        <translation>15 min.</translation>
    </message>
    <message>
        <source>30 min.</source>
        <translation>30 min.</translation>
    </message>
    <message>
        <source>60 min.</source>
        <translation>60 min.</translation>
    </message>
</context>
<context>
    <name>vantrel::DaySquares</name>
    <message>
        <source>all doses taken</source>
        <translation>todas las dosis tomadas</translation>
    </message>
    <message>
        <source>some doses taken</source>
        <translation>algunas dosis tomadas</translation>
    </message>
    <message>
        <source>no dose taken</source>
        <translation>ninguna dosis tomada</translation>
    </message>
    <message>
        <source>no doses</source>
        <translation>sin dosis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day square of History, as a screen reader says it: the day, then how its doses went.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::DoctorsPage</name>
    <message>
        <source>Doctors</source>
        <translation>Médicos</translation>
    </message>
    <message>
        <source> Doctor Details:</source>
        <translation> Datos del médico:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Specialization</source>
        <translation>Especialidad</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pauta</translation>
    </message>
    <message>
        <source>Doctor Name:</source>
        <translation>Nombre del médico:</translation>
    </message>
    <message>
        <source>Specialty:</source>
        <translation>Especialidad:</translation>
    </message>
    <message>
        <source>Office Phone:</source>
        <translation>Teléfono consulta:</translation>
    </message>
    <message>
        <source>Office Fax:</source>
        <translation>Fax consulta:</translation>
    </message>
    <message>
        <source>Mobile Phone:</source>
        <translation>Teléfono móvil:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Teléfono particular:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected doctor?</source>
        <translation>¿Seguro que desea quitar el médico seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected appointment?</source>
        <translation>¿Seguro que desea quitar la cita seleccionada?</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source> Doctor List:</source>
        <translation> Lista de médicos:</translation>
    </message>
    <message>
        <source>Add Doctor</source>
        <translation>Añadir médico</translation>
    </message>
    <message>
        <source>Edit Doctor</source>
        <translation>Editar médico</translation>
    </message>
    <message>
        <source>Remove Doctor</source>
        <translation>Quitar médico</translation>
    </message>
    <message>
        <source> Appointments For Selected Doctor:</source>
        <translation> Citas con el médico seleccionado:</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>Añadir cita</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>Editar cita</translation>
    </message>
    <message>
        <source>Remove Appt.</source>
        <translation>Quitar cita</translation>
    </message>
</context>
<context>
    <name>vantrel::HistoryGrid</name>
    <message>
        <source>Doses and Appointments</source>
        <translation>Dosis y citas</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>No confirmada</translation>
    </message>
</context>
<context>
    <name>vantrel::HistoryModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Medicine / Doctor</source>
        <translation>Medicamento / Médico</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondida</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>vantrel::HistoryPage</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Doses and Appointments</source>
        <translation>Dosis y citas</translation>
    </message>
    <message>
        <source>Taken At...</source>
        <translation>Tomada a las...</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Last %1 days</source>
        <translation>Últimos %1 días</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Doses Taken</source>
        <translation>Dosis tomadas</translation>
    </message>
    <message>
        <source>Doses by day</source>
        <translation>Dosis por día</translation>
    </message>
    <message>
        <source>All taken</source>
        <translation>Todas tomadas</translation>
    </message>
    <message>
        <source>Some taken</source>
        <translation>Algunas tomadas</translation>
    </message>
    <message>
        <source>None taken</source>
        <translation>Ninguna tomada</translation>
    </message>
    <message>
        <source>No doses</source>
        <translation>Sin dosis</translation>
    </message>
    <message>
        <source>No doses in this period.</source>
        <translation>No hay dosis en este periodo.</translation>
    </message>
    <message>
        <source>: no doses</source>
        <translation>: sin dosis</translation>
    </message>
    <message>
        <source>CSV files|*.csv|All files|*.*</source>
        <translation>Archivos CSV|*.csv|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>the history</source>
        <translation>el historial</translation>
    </message>
    <message>
        <source>%1 rows were written to %2.</source>
        <translation>Se escribieron %1 filas en %2.</translation>
    </message>
    <message>
        <source>Note...</source>
        <translation>Nota...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
</context>
<context>
    <name>vantrel::MailSender</name>
    <message>
        <source>Error sending message: </source>
        <translation>Error al enviar el mensaje: </translation>
    </message>
    <message>
        <source>There must be at least one name in the To box.</source>
        <translation>Debe haber al menos un nombre en el campo Para.</translation>
    </message>
    <message>
        <source>MAPI Sendmail failed.</source>
        <translation>Falló el envío por MAPI.</translation>
    </message>
    <message>
        <source>the reminder of %1</source>
        <translation>el aviso de %1</translation>
    </message>
    <message>
        <source>the message to the caregiver</source>
        <translation>el mensaje al cuidador</translation>
    </message>
</context>
<context>
    <name>vantrel::MedicinesPage</name>
    <message>
        <source>Medicines</source>
        <translation>Medicamentos</translation>
    </message>
    <message>
        <source> Medicine Details:</source>
        <translation> Datos del medicamento:</translation>
    </message>
    <message>
        <source>&amp;Log a Dose...</source>
        <translation>&amp;Registrar una dosis...</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicamento</translation>
    </message>
    <message>
        <source>Dose Time</source>
        <translation>Hora de la dosis</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pauta</translation>
    </message>
    <message>
        <source>Medicine Name:</source>
        <translation>Nombre del medicamento:</translation>
    </message>
    <message>
        <source>Active Ingredients:</source>
        <translation>Principios activos:</translation>
    </message>
    <message>
        <source>Side Effects:</source>
        <translation>Efectos secundarios:</translation>
    </message>
    <message>
        <source>On hand:</source>
        <translation>Existencias:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Advertencias:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>sin contar</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected medicine?</source>
        <translation>¿Seguro que desea quitar el medicamento seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected dose?</source>
        <translation>¿Seguro que desea quitar la dosis seleccionada?</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source> Medicine List:</source>
        <translation> Lista de medicamentos:</translation>
    </message>
    <message>
        <source>Add Medicine</source>
        <translation>Añadir medicamento</translation>
    </message>
    <message>
        <source>Edit Medicine</source>
        <translation>Editar medicamento</translation>
    </message>
    <message>
        <source>Remove Medicine</source>
        <translation>Quitar medicamento</translation>
    </message>
    <message>
        <source>Log a Dose...</source>
        <translation>Registrar una dosis...</translation>
    </message>
    <message>
        <source> Medicine Dosings:</source>
        <translation> Pautas del medicamento:</translation>
    </message>
    <message>
        <source>Add Dosing</source>
        <translation>Añadir pauta</translation>
    </message>
    <message>
        <source>Edit Dosing</source>
        <translation>Editar pauta</translation>
    </message>
    <message>
        <source>Remove Dosing</source>
        <translation>Quitar pauta</translation>
    </message>
</context>
<context>
    <name>vantrel::PlanWizard</name>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Anterior</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>The reminder time of %1 has passed; its reminder comes now.</source>
        <translation>La hora del aviso de %1 ya pasó; su aviso llega ahora.</translation>
    </message>
</context>
<context>
    <name>vantrel::PlannerGrid</name>
    <message>
        <source>Day planner</source>
        <translation>Planificador del día</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A plan in the day planner, as a screen reader says it: its time, then its text.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
</context>
<context>
    <name>vantrel::PrintPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>vantrel::ProfileBar</name>
    <message>
        <source>Current Profile:</source>
        <translation>Perfil actual:</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Añadir perfil</translation>
    </message>
    <message>
        <source>Remove Profile</source>
        <translation>Quitar perfil</translation>
    </message>
    <message>
        <source>At least one profile must be entered</source>
        <translation>Debe haber al menos un perfil</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this profile?</source>
        <translation>¿Seguro que desea quitar este perfil?</translation>
    </message>
    <message>
        <source> Its dose history (%1 %2) is removed with it.</source>
        <translation> Su historial de dosis (%1 %2) se quita con él.</translation>
    </message>
</context>
<context>
    <name>vantrel::ReminderDispatcher</name>
    <message>
        <source>%1 %2: taken at %3, from another device</source>
        <translation>%1 %2: tomada a las %3, desde otro dispositivo</translation>
    </message>
    <message>
        <source>%1 %2: skipped, from another device</source>
        <translation>%1 %2: omitida, desde otro dispositivo</translation>
    </message>
    <message>
        <source>Take All</source>
        <translation>Tomar todas</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>Posponer 10 min</translation>
    </message>
    <message>
        <source>Dose: %1</source>
        <translation>Dosis: %1</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>A plan</source>
        <translation>Un plan</translation>
    </message>
    <message>
        <source>The dosing of %1 for %2</source>
        <translation>La pauta de %1 para %2</translation>
    </message>
    <message>
        <source>The appointment with Dr. %1 for %2</source>
        <translation>La cita con el Dr. %1 para %2</translation>
    </message>
    <message>
        <source>%1 gives no reminder: %2.</source>
        <translation>%1 no da ningún aviso: %2.</translation>
    </message>
    <message>
        <source> Edit the plan or remove it.</source>
        <translation> Edite el plan o quítelo.</translation>
    </message>
    <message numerus="yes">
        <source>%n plans give no reminder. Edit them or remove them:</source>
        <translation>
            <numerusform>%n plan no da ningún aviso. Edítelo o quítelo:</numerusform>
            <numerusform>%n planes no dan ningún aviso. Edítelos o quítelos:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>y %n más.</numerusform>
            <numerusform>y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>A las %1</translation>
    </message>
</context>
<context>
    <name>vantrel::ReminderPages</name>
    <message>
        <source>Notification Type</source>
        <translation>Tipo de aviso</translation>
    </message>
    <message>
        <source>Select how you would like to be notified of your appointment:</source>
        <translation>Elija cómo quiere que se le avise de su cita:</translation>
    </message>
    <message>
        <source>Select how you would like to be notified of this dose:</source>
        <translation>Elija cómo quiere que se le avise de esta dosis:</translation>
    </message>
    <message>
        <source>Display a pop-up window</source>
        <translation>Mostrar una ventana emergente</translation>
    </message>
    <message>
        <source>Send an email/page</source>
        <translation>Enviar un correo/mensaje</translation>
    </message>
    <message>
        <source>Send an email/page and display a pop-up window</source>
        <translation>Enviar un correo/mensaje y mostrar una ventana emergente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Notification Time</source>
        <translation>Hora del aviso</translation>
    </message>
    <message>
        <source>When would you like the notification to occur:</source>
        <translation>¿Cuándo quiere que llegue el aviso?:</translation>
    </message>
    <message>
        <source>At the %1 time</source>
        <translation>A la hora de %1</translation>
    </message>
    <message>
        <source>X Minutes before the %1 time</source>
        <translation>X minutos antes de la hora de %1</translation>
    </message>
    <message>
        <source>Minutes before</source>
        <translation>Minutos antes</translation>
    </message>
    <message>
        <source>Pop Up Window and Audio Settings</source>
        <translation>Ventana emergente y sonido</translation>
    </message>
    <message>
        <source>Enter Text To Be Displayed in Pop-Up Window</source>
        <translation>Texto que se muestra en la ventana emergente</translation>
    </message>
    <message>
        <source>Play Audio File</source>
        <translation>Reproducir archivo de sonido</translation>
    </message>
    <message>
        <source>Select the audio file to play:</source>
        <translation>Elija el archivo de sonido que se reproduce:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>email Settings</source>
        <translation>Configuración de correo</translation>
    </message>
    <message>
        <source>Seperate multiple addresses with semi-colans</source>
        <translation>Separe varias direcciones con punto y coma</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Message Text:</source>
        <translation>Texto del mensaje:</translation>
    </message>
    <message>
        <source>Please select an audio file</source>
        <translation>Elija un archivo de sonido</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>De: </translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAbout2</name>
    <message>
        <source>About Vantrel Planner</source>
        <translation>Acerca de Vantrel Planner</translation>
    </message>
    <message>
        <source>Vantrel Planner</source>
        <translation>Vantrel Planner</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>For the latest product information, please visit:</source>
        <translation>Para la información más reciente del producto, visite:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmActiveNotif</name>
    <message>
        <source>Appointment occurs in </source>
        <translation>La cita es dentro de </translation>
    </message>
    <message>
        <source>Dose occurs in </source>
        <translation>La dosis es dentro de </translation>
    </message>
    <message>
        <source>Vantrel Notification</source>
        <translation>Aviso de Vantrel</translation>
    </message>
    <message>
        <source>Notification:</source>
        <translation>Aviso:</translation>
    </message>
    <message>
        <source>Appointment Occurs In X Minutes</source>
        <translation>La cita es dentro de X minutos</translation>
    </message>
    <message>
        <source>Notification Message:</source>
        <translation>Mensaje del aviso:</translation>
    </message>
    <message>
        <source>Notification Message</source>
        <translation>Mensaje del aviso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Dose: %1</source>
        <translation>Dosis: %1</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Less than five minutes are left before the next dose: nothing to snooze to.</source>
        <translation>Quedan menos de cinco minutos para la próxima dosis: no se puede posponer.</translation>
    </message>
    <message>
        <source>Less than five minutes are left before the next appointment: nothing to snooze to.</source>
        <translation>Quedan menos de cinco minutos para la próxima cita: no se puede posponer.</translation>
    </message>
    <message>
        <source>The sound could not be played: </source>
        <translation>No se pudo reproducir el sonido: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>&amp;Taken</source>
        <translation>&amp;Tomada</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Posponer</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAddDoctor</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Valor no válido.  Pulse Escape para descartar los cambios</translation>
    </message>
    <message>
        <source>Add Doctor</source>
        <translation>Añadir médico</translation>
    </message>
    <message>
        <source>Edit Doctor</source>
        <translation>Editar médico</translation>
    </message>
    <message>
        <source>Doctor Name</source>
        <translation>Nombre del médico</translation>
    </message>
    <message>
        <source>Select Doctor From Another Profile</source>
        <translation>Elegir un médico de otro perfil</translation>
    </message>
    <message>
        <source>Add New Doctor</source>
        <translation>Añadir un médico nuevo</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Doctor Information</source>
        <translation>Datos del médico</translation>
    </message>
    <message>
        <source>Specialization:</source>
        <translation>Especialidad:</translation>
    </message>
    <message>
        <source>Office Phone:</source>
        <translation>Teléfono consulta:</translation>
    </message>
    <message>
        <source>Office Fax:</source>
        <translation>Fax consulta:</translation>
    </message>
    <message>
        <source>Mobile Phone:</source>
        <translation>Teléfono móvil:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Teléfono particular:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Warning: Last name is required</source>
        <translation>Aviso: el apellido es obligatorio</translation>
    </message>
    <message>
        <source>Warning: First name is required</source>
        <translation>Aviso: el nombre es obligatorio</translation>
    </message>
    <message>
        <source>M.I.:</source>
        <translation>Inicial:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAddProfile</name>
    <message>
        <source>Add Profile</source>
        <translation>Añadir perfil</translation>
    </message>
    <message>
        <source>Enter the person&apos;s name for the new profile:</source>
        <translation>Escriba el nombre de la persona para el nuevo perfil:</translation>
    </message>
    <message>
        <source>Please enter a name for the profile</source>
        <translation>Escriba un nombre para el perfil</translation>
    </message>
    <message>
        <source>Profile name already exists</source>
        <translation>El nombre del perfil ya existe</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAdditionalOptions</name>
    <message>
        <source>Additional Options</source>
        <translation>Opciones adicionales</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Remind again every</source>
        <translation>Volver a avisar cada</translation>
    </message>
    <message>
        <source>minutes until a dose is marked taken</source>
        <translation>minutos hasta que una dosis se marque tomada</translation>
    </message>
    <message>
        <source>or skipped, at most</source>
        <translation>u omitida, como máximo</translation>
    </message>
    <message>
        <source>At start, show reminders missed in the last</source>
        <translation>Al iniciar, mostrar los avisos perdidos en las últimas</translation>
    </message>
    <message>
        <source>the program&apos;s window</source>
        <translation>la ventana del programa</translation>
    </message>
    <message>
        <source>a desktop notification</source>
        <translation>una notificación del escritorio</translation>
    </message>
    <message>
        <source>Show reminders as:</source>
        <translation>Mostrar los avisos como:</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 debe ser un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>The minutes between reminders</source>
        <translation>Los minutos entre avisos</translation>
    </message>
    <message>
        <source>The number of times</source>
        <translation>El número de veces</translation>
    </message>
    <message>
        <source>The hours of missed reminders</source>
        <translation>Las horas de avisos perdidos</translation>
    </message>
    <message>
        <source>Text and Language</source>
        <translation>Texto e idioma</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Text size:</source>
        <translation>Tamaño del texto:</translation>
    </message>
    <message>
        <source>The desktop&apos;s (%1)</source>
        <translation>El del escritorio (%1)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Vantrel Planner will speak %1 from its next start.</source>
        <translation>Vantrel Planner hablará %1 desde su próximo inicio.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Auto-Start Vantrel Planner on Windows Startup</source>
        <translation>Iniciar Vantrel Planner al iniciar la sesión</translation>
    </message>
    <message>
        <source>Disable All Notifications</source>
        <translation>Desactivar todos los avisos</translation>
    </message>
    <message>
        <source>Use U.S. Phone Format</source>
        <translation>Usar el formato de teléfono de EE. UU.</translation>
    </message>
    <message>
        <source>Wake System From Standby/Hybernation</source>
        <translation>Despertar el sistema de la suspensión/hibernación</translation>
    </message>
    <message>
        <source>both</source>
        <translation>ambos</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAppointment</name>
    <message>
        <source>Doctor Appointment</source>
        <translation>Cita con el médico</translation>
    </message>
    <message>
        <source>Appointment Time</source>
        <translation>Hora de la cita</translation>
    </message>
    <message>
        <source>Enter the date and time of the appointment:</source>
        <translation>Escriba la fecha y la hora de la cita:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Repeats: %1. The repeat is kept.</source>
        <translation>Se repite: %1. La repetición se conserva.</translation>
    </message>
    <message>
        <source>Please select an appointment length</source>
        <translation>Elija la duración de la cita</translation>
    </message>
    <message>
        <source>The appointment and notification have been configured.  Click the finish button to add the appointment.</source>
        <translation>La cita y el aviso están configurados.  Pulse el botón Terminar para añadir la cita.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmCaregiver</name>
    <message>
        <source>Caregiver</source>
        <translation>Cuidador</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <source>When a dose is not answered &amp;within</source>
        <translation>Si una dosis no se responde &amp;en</translation>
    </message>
    <message>
        <source>Minutes to answer a dose</source>
        <translation>Minutos para responder una dosis</translation>
    </message>
    <message>
        <source>minutes, e-mail:</source>
        <translation>minutos, enviar correo a:</translation>
    </message>
    <message>
        <source>Caregiver&apos;s e-mail addresses</source>
        <translation>Direcciones de correo del cuidador</translation>
    </message>
    <message>
        <source>One or more addresses, separated by a semicolon. Leave it empty to tell nobody. The message goes out with the e-mail settings in use.</source>
        <translation>Una o varias direcciones, separadas por punto y coma. Déjelo vacío para no avisar a nadie. El mensaje sale con la configuración de correo en uso.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmDoseGroup</name>
    <message>
        <source>%1 doses for %2 at %3</source>
        <translation>%1 dosis para %2 a las %3</translation>
    </message>
    <message>
        <source>Vantrel Notification</source>
        <translation>Aviso de Vantrel</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Take &amp;All</source>
        <translation>Tomar &amp;todas</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Less than five minutes are left before the next dose: nothing to snooze to.</source>
        <translation>Quedan menos de cinco minutos para la próxima dosis: no se puede posponer.</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmDosing</name>
    <message>
        <source>Add Medicine Dosing</source>
        <translation>Añadir pauta de medicamento</translation>
    </message>
    <message>
        <source>Dose Time</source>
        <translation>Hora de la dosis</translation>
    </message>
    <message>
        <source>When will you begin taking the medication?</source>
        <translation>¿Cuándo empezará a tomar el medicamento?</translation>
    </message>
    <message>
        <source>Today/Already Taking Medicine</source>
        <translation>Hoy/Ya lo estoy tomando</translation>
    </message>
    <message>
        <source>On the selected date below:</source>
        <translation>En la fecha elegida abajo:</translation>
    </message>
    <message>
        <source>What time of day will you take this dose?</source>
        <translation>¿A qué hora del día tomará esta dosis?</translation>
    </message>
    <message>
        <source>Time of the dose</source>
        <translation>Hora de la dosis</translation>
    </message>
    <message>
        <source>Times of day</source>
        <translation>Horas del día</translation>
    </message>
    <message>
        <source>A&amp;dd Time</source>
        <translation>Añadir &amp;hora</translation>
    </message>
    <message>
        <source>Re&amp;move Time</source>
        <translation>&amp;Quitar hora</translation>
    </message>
    <message>
        <source>&amp;Amount of each dose:</source>
        <translation>&amp;Cantidad de cada dosis:</translation>
    </message>
    <message>
        <source>Amount of each dose</source>
        <translation>Cantidad de cada dosis</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Dose Repeat</source>
        <translation>Repetición de la dosis</translation>
    </message>
    <message>
        <source>How often will you repeat this dose:</source>
        <translation>¿Con qué frecuencia repetirá esta dosis?:</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every X Days</source>
        <translation>Cada X días</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>(2 - 14 days)</source>
        <translation>(2 - 14 días)</translation>
    </message>
    <message>
        <source>Days between doses</source>
        <translation>Días entre dosis</translation>
    </message>
    <message>
        <source>Dose End</source>
        <translation>Fin de la dosis</translation>
    </message>
    <message>
        <source>When will you stop taking this dose?:</source>
        <translation>¿Cuándo dejará de tomar esta dosis?:</translation>
    </message>
    <message>
        <source>No Scheduled End Date</source>
        <translation>Sin fecha de fin prevista</translation>
    </message>
    <message>
        <source>Will Stop Dose On:</source>
        <translation>Dejará la dosis el:</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>A dosing has at most six times of day.</source>
        <translation>Una pauta tiene como máximo seis horas al día.</translation>
    </message>
    <message>
        <source>Please choose or type the unit of each dose, such as tablet.</source>
        <translation>Elija o escriba la unidad de cada dosis, por ejemplo comprimido.</translation>
    </message>
    <message>
        <source>The dose and notification have been configured.  Click the finish button to add the dose.</source>
        <translation>La dosis y el aviso están configurados.  Pulse el botón Terminar para añadir la dosis.</translation>
    </message>
    <message>
        <source>The dose and notification have been configured.  Click the finish button to update the record</source>
        <translation>La dosis y el aviso están configurados.  Pulse el botón Terminar para actualizar el registro</translation>
    </message>
    <message>
        <source>A dosing of %1 for %2.</source>
        <translation>Una dosificación de %1 para %2.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmExportCalendar</name>
    <message>
        <source>Please add a profile first.</source>
        <translation>Añada primero un perfil.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>Write the appointments and dosing schedules of:</source>
        <translation>Escribir las citas y pautas de:</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Solo %1</translation>
    </message>
    <message>
        <source>The whole household</source>
        <translation>Todo el hogar</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>1 plan was written to %1.</source>
        <translation>Se escribió 1 plan en %1.</translation>
    </message>
    <message>
        <source>%1 plans were written to %2.</source>
        <translation>Se escribieron %1 planes en %2.</translation>
    </message>
    <message>
        <source>
1 plan without any occurrence was left out.</source>
        <translation>
Se dejó fuera 1 plan sin ninguna ocurrencia.</translation>
    </message>
    <message>
        <source>
%1 plans without any occurrence were left out.</source>
        <translation>
Se dejaron fuera %1 planes sin ninguna ocurrencia.</translation>
    </message>
    <message>
        <source>the calendar</source>
        <translation>el calendario</translation>
    </message>
    <message>
        <source>Import Calendar</source>
        <translation>Importar calendario</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported. %2 Nothing was imported.</source>
        <translation>No se puede importar «%1». %2 No se importó nada.</translation>
    </message>
    <message>
        <source>Print Medicine List</source>
        <translation>Imprimir lista de medicamentos</translation>
    </message>
    <message>
        <source>Medicine list of </source>
        <translation>Lista de medicamentos de </translation>
    </message>
    <message>
        <source>PDF files|*.pdf|All files|*.*</source>
        <translation>Archivos PDF|*.pdf|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>The medicine list was written to %1.</source>
        <translation>La lista de medicamentos se escribió en %1.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmFirstProfile</name>
    <message>
        <source>Vantrel Planner Configuration</source>
        <translation>Configuración de Vantrel Planner</translation>
    </message>
    <message>
        <source>Welcome to Vantrel Planner.</source>
        <translation>Bienvenido a Vantrel Planner.</translation>
    </message>
    <message>
        <source>Please enter your name to create the first profile</source>
        <translation>Escriba su nombre para crear el primer perfil</translation>
    </message>
    <message>
        <source>Since Vantrel Planner features the ability to use multiple profiles, please enter your name or the name of the person for the first profile:</source>
        <translation>Como Vantrel Planner puede usar varios perfiles, escriba su nombre o el de la persona para el primer perfil:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmHelp</name>
    <message>
        <source>Vantrel Planner Help</source>
        <translation>Ayuda de Vantrel Planner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The help pages cannot be found in &quot;%1&quot;.</source>
        <translation>No se encuentran las páginas de ayuda en «%1».</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmHistoryEntry</name>
    <message>
        <source>Taken At</source>
        <translation>Tomada a las</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Taken at:</source>
        <translation>Tomada a las:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmHouseholdSync</name>
    <message>
        <source>Household Sync</source>
        <translation>Sincronización del hogar</translation>
    </message>
    <message>
        <source>&amp;Keep the household&apos;s plans in step with a calendar server</source>
        <translation>&amp;Mantener los planes del hogar al día con un servidor de calendario</translation>
    </message>
    <message>
        <source>Each profile&apos;s plans go to a calendar of its own on the server, &quot;Alice (Vantrel Planner)&quot;, which phones and other computers can show; a change made there comes back here. A plan removed there is kept here until you remove it.</source>
        <translation>Los planes de cada perfil van a un calendario propio en el servidor, «Alice (Vantrel Planner)», que los teléfonos y otros equipos pueden mostrar; un cambio hecho allí vuelve aquí. Un plan quitado allí se conserva aquí hasta que usted lo quite.</translation>
    </message>
    <message>
        <source>Calendar Server (CalDAV)</source>
        <translation>Servidor de calendario (CalDAV)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Server &amp;Address:</source>
        <translation>&amp;Dirección del servidor:</translation>
    </message>
    <message>
        <source>For example https://cal.example.org/ . The address begins with https://; plain http:// is used only for a server on this computer.</source>
        <translation>Por ejemplo https://cal.example.org/ . La dirección empieza por https://; http:// sin cifrar solo se usa para un servidor en este equipo.</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Con&amp;traseña:</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>No keyring answers: the password is kept in this user&apos;s private settings file.</source>
        <translation>No responde ningún llavero: la contraseña se guarda en el archivo de configuración privado de este usuario.</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>&amp;Probar la conexión</translation>
    </message>
    <message>
        <source>Put &amp;reminders on the server</source>
        <translation>Poner los a&amp;visos en el servidor</translation>
    </message>
    <message>
        <source>Phones then ring the reminders too. E-mail reminders are never put there: Vantrel Planner sends them itself.</source>
        <translation>Así los teléfonos también suenan con los avisos. Los avisos por correo nunca se ponen allí: Vantrel Planner los envía él mismo.</translation>
    </message>
    <message>
        <source>Doses as &amp;tasks for the next</source>
        <translation>Dosis como &amp;tareas para los próximos</translation>
    </message>
    <message>
        <source>Days of doses as tasks</source>
        <translation>Días de dosis como tareas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>A phone&apos;s task list shows each coming dose; a dose ticked off there is taken here.</source>
        <translation>La lista de tareas de un teléfono muestra cada dosis próxima; una dosis marcada allí cuenta aquí como tomada.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected: 1 calendar found</source>
        <translation>Conectado: se encontró 1 calendario</translation>
    </message>
    <message>
        <source>Connected: %1 calendars found</source>
        <translation>Conectado: se encontraron %1 calendarios</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmImportResult</name>
    <message>
        <source>Import Calendar</source>
        <translation>Importar calendario</translation>
    </message>
    <message>
        <source>1 plan was imported</source>
        <translation>Se importó 1 plan</translation>
    </message>
    <message>
        <source>%1 plans were imported</source>
        <translation>Se importaron %1 planes</translation>
    </message>
    <message>
        <source> into the schedule of %1.</source>
        <translation> en la pauta de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s) already in the schedule were updated.</source>
        <translation>
            <numerusform>Se actualizó %n plan que ya estaba en la pauta.</numerusform>
            <numerusform>Se actualizaron %n planes que ya estaban en la pauta.</numerusform>
        </translation>
    </message>
    <message>
        <source>
Added to the profile: %1 doctor(s), %2 medicine(s).</source>
        <translation>
Añadido al perfil: %1 médico(s), %2 medicamento(s).</translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled: %n event(s) were left as they were in the file.</source>
        <translation>
            <numerusform>Se canceló la importación: %n evento quedó como estaba en el archivo.</numerusform>
            <numerusform>Se canceló la importación: %n eventos quedaron como estaban en el archivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Events not imported</source>
        <translation>Eventos no importados</translation>
    </message>
    <message>
        <source>These events were not imported:</source>
        <translation>Estos eventos no se importaron:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Why it was not imported</source>
        <translation>Por qué no se importó</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(sin resumen)</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmLogDose</name>
    <message>
        <source>Log a Dose</source>
        <translation>Registrar una dosis</translation>
    </message>
    <message>
        <source>&amp;Person:</source>
        <translation>&amp;Persona:</translation>
    </message>
    <message>
        <source>&amp;Medicine:</source>
        <translation>&amp;Medicamento:</translation>
    </message>
    <message>
        <source>Taken &amp;at:</source>
        <translation>Tomada &amp;a las:</translation>
    </message>
    <message>
        <source>%1 (as needed)</source>
        <translation>%1 (si es necesario)</translation>
    </message>
    <message>
        <source>Please choose the medicine that was taken.</source>
        <translation>Elija el medicamento que se tomó.</translation>
    </message>
    <message>
        <source>A dose cannot be logged for a time still to come.</source>
        <translation>No se puede registrar una dosis para una hora que aún no ha llegado.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmMain</name>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation>Médicos</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medicamentos</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The calendar server refused the user name or password. Check them in Options, Household Sync.</source>
        <translation>El servidor de calendario rechazó el nombre de usuario o la contraseña. Compruébelos en Opciones, Sincronización del hogar.</translation>
    </message>
    <message>
        <source>Sync: in step at %1</source>
        <translation>Sincronización: al día a las %1</translation>
    </message>
    <message>
        <source>Sync: %1 (since %2)</source>
        <translation>Sincronización: %1 (desde %2)</translation>
    </message>
    <message>
        <source>; 1 event on the server left as it is</source>
        <translation>; 1 evento del servidor se deja como está</translation>
    </message>
    <message>
        <source>; %1 events on the server left as they are</source>
        <translation>; %1 eventos del servidor se dejan como están</translation>
    </message>
    <message>
        <source>; 1 plan removed on the server kept here (see Options, Sync Window)</source>
        <translation>; 1 plan quitado en el servidor se conserva aquí (vea Opciones, Ventana de sincronización)</translation>
    </message>
    <message>
        <source>; %1 plans removed on the server kept here (see Options, Sync Window)</source>
        <translation>; %1 planes quitados en el servidor se conservan aquí (vea Opciones, Ventana de sincronización)</translation>
    </message>
    <message>
        <source>Sync: not yet run</source>
        <translation>Sincronización: aún no se ha ejecutado</translation>
    </message>
    <message>
        <source>Sync is off: see Options, Household Sync.</source>
        <translation>La sincronización está desactivada: vea Opciones, Sincronización del hogar.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit Vantrel Planner anyway?</source>
        <translation>No se pudo guardar la configuración. ¿Salir de Vantrel Planner de todos modos?</translation>
    </message>
    <message>
        <source>Sync at %1: 1 change not taken by the server (see Options, Sync Window)</source>
        <translation>Sincronización a las %1: 1 cambio no aceptado por el servidor (vea Opciones, Ventana de sincronización)</translation>
    </message>
    <message numerus="yes">
        <source>Sync at %1: %n changes not taken by the server (see Options, Sync Window)</source>
        <translation>
            <numerusform>Sincronización a las %1: %n cambio no aceptado por el servidor (vea Opciones, Ventana de sincronización)</numerusform>
            <numerusform>Sincronización a las %1: %n cambios no aceptados por el servidor (vea Opciones, Ventana de sincronización)</numerusform>
        </translation>
    </message>
    <message>
        <source>A plan was removed on another device. It is still reminded here until you keep it or remove it in Options, Sync Window.</source>
        <translation>Se quitó un plan en otro dispositivo. Se sigue recordando aquí hasta que lo conserve o lo quite en Opciones, Ventana de sincronización.</translation>
    </message>
    <message numerus="yes">
        <source>%n plans were removed on another device. They are still reminded here until you keep or remove them in Options, Sync Window.</source>
        <translation>
            <numerusform>Se quitó %n plan en otro dispositivo. Se sigue recordando aquí hasta que lo conserve o lo quite en Opciones, Ventana de sincronización.</numerusform>
            <numerusform>Se quitaron %n planes en otro dispositivo. Se siguen recordando aquí hasta que los conserve o los quite en Opciones, Ventana de sincronización.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmMedicine</name>
    <message>
        <source>Add Medicine</source>
        <translation>Añadir medicamento</translation>
    </message>
    <message>
        <source>Edit Medicine</source>
        <translation>Editar medicamento</translation>
    </message>
    <message>
        <source>Select Medicine From Another Profile</source>
        <translation>Elegir un medicamento de otro perfil</translation>
    </message>
    <message>
        <source>Add New Medicine</source>
        <translation>Añadir un medicamento nuevo</translation>
    </message>
    <message>
        <source>Medicine Information</source>
        <translation>Datos del medicamento</translation>
    </message>
    <message>
        <source>Prescription #:</source>
        <translation>N.º de receta:</translation>
    </message>
    <message>
        <source>Active Ingredient: </source>
        <translation>Principio activo: </translation>
    </message>
    <message>
        <source>Side Effects:</source>
        <translation>Efectos secundarios:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Advertencias:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Pills on Hand</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Pills on hand:</source>
        <translation>Comprimidos disponibles:</translation>
    </message>
    <message>
        <source>Pills per dose:</source>
        <translation>Comprimidos por dosis:</translation>
    </message>
    <message>
        <source>Warn when fewer than</source>
        <translation>Avisar cuando queden menos de</translation>
    </message>
    <message>
        <source>days left</source>
        <translation>días</translation>
    </message>
    <message>
        <source>As Needed</source>
        <translation>Si es necesario</translation>
    </message>
    <message>
        <source>Taken only &amp;when needed</source>
        <translation>Se toma solo &amp;si es necesario</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>At most doses a day</source>
        <translation>Como máximo dosis al día</translation>
    </message>
    <message>
        <source>At least hours between doses</source>
        <translation>Al menos horas entre dosis</translation>
    </message>
    <message>
        <source>At m&amp;ost</source>
        <translation>Como má&amp;ximo</translation>
    </message>
    <message>
        <source>At &amp;least</source>
        <translation>Al &amp;menos</translation>
    </message>
    <message>
        <source>doses a day</source>
        <translation>dosis al día</translation>
    </message>
    <message>
        <source>hours between doses</source>
        <translation>horas entre dosis</translation>
    </message>
    <message>
        <source>Warning: Medicine name is required</source>
        <translation>Aviso: el nombre del medicamento es obligatorio</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmMissedReminders</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Avisos perdidos</translation>
    </message>
    <message>
        <source>These reminders came due while the computer was asleep:</source>
        <translation>Estos avisos vencieron mientras el equipo estaba en reposo:</translation>
    </message>
    <message>
        <source>These reminders came due while Vantrel Planner was not running:</source>
        <translation>Estos avisos vencieron mientras Vantrel Planner no se ejecutaba:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Avisos perdidos</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Medicine / Doctor</source>
        <translation>Medicamento / Médico</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Taken at</source>
        <translation>Tomada a las</translation>
    </message>
    <message>
        <source>%1 (due)</source>
        <translation>%1 (pendiente)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmSync</name>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>&amp;Waiting for you:</source>
        <translation>&amp;Esperando su decisión:</translation>
    </message>
    <message>
        <source>Events waiting for you</source>
        <translation>Eventos que esperan su decisión</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Qué pasó</translation>
    </message>
    <message>
        <source>A plan removed on the server is kept here, and reminded, until you remove it here or send it back. An event that Vantrel Planner cannot repeat as written is left as it is, here and on the server.</source>
        <translation>Un plan quitado en el servidor se conserva aquí, y sigue avisando, hasta que lo quite aquí o lo devuelva. Un evento que Vantrel Planner no puede repetir tal como está escrito se deja como está, aquí y en el servidor.</translation>
    </message>
    <message>
        <source>&amp;Remove Plan</source>
        <translation>&amp;Quitar el plan</translation>
    </message>
    <message>
        <source>&amp;Keep and Send Back</source>
        <translation>&amp;Conservar y devolver</translation>
    </message>
    <message>
        <source>Recent &amp;changes:</source>
        <translation>Cambios &amp;recientes:</translation>
    </message>
    <message>
        <source>Recent changes</source>
        <translation>Cambios recientes</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Sincronizar a&amp;hora</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Removed on the server; kept here</source>
        <translation>Quitado en el servidor; conservado aquí</translation>
    </message>
    <message>
        <source>Left as it is: %1</source>
        <translation>Se deja como está: %1</translation>
    </message>
    <message>
        <source>Nothing was replaced or removed by the recent syncs.</source>
        <translation>Las últimas sincronizaciones no reemplazaron ni quitaron nada.</translation>
    </message>
    <message>
        <source>Remove %1 here too? Its reminders stop; its history stays.</source>
        <translation>¿Quitar también aquí %1? Sus avisos se detienen; su historial se conserva.</translation>
    </message>
</context>
<context>
    <name>vantrel::Tfrmemail</name>
    <message>
        <source>email Settings</source>
        <translation>Configuración de correo</translation>
    </message>
    <message>
        <source>email Method</source>
        <translation>Método de correo</translation>
    </message>
    <message>
        <source>Use SMTP connection</source>
        <translation>Usar conexión SMTP</translation>
    </message>
    <message>
        <source>Use MAPI connection</source>
        <translation>Usar conexión MAPI</translation>
    </message>
    <message>
        <source>Allows Vantrel Planner to send email or page directly.</source>
        <translation>Permite a Vantrel Planner enviar correos o mensajes directamente.</translation>
    </message>
    <message>
        <source>Mail Server (SMTP)</source>
        <translation>Servidor de correo (SMTP)</translation>
    </message>
    <message>
        <source>SMTP Server Name:</source>
        <translation>Nombre del servidor SMTP:</translation>
    </message>
    <message>
        <source>Reply-To Address:</source>
        <translation>Dirección de respuesta:</translation>
    </message>
    <message>
        <source>If your SMTP server requires a login, enter your username and password below:</source>
        <translation>Si su servidor SMTP pide iniciar sesión, escriba abajo su usuario y contraseña:</translation>
    </message>
    <message>
        <source>SMTP User Name:</source>
        <translation>Usuario SMTP:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>Contraseña SMTP:</translation>
    </message>
    <message>
        <source>MAPI Settings</source>
        <translation>Configuración MAPI</translation>
    </message>
    <message>
        <source>Please enter the SMTP server</source>
        <translation>Escriba el servidor SMTP</translation>
    </message>
    <message>
        <source>Sends message via a MAPI-compliant email program such as Outlook or Outlook Express.</source>
        <translation>Envía mensajes mediante un programa de correo compatible con MAPI, como Outlook u Outlook Express.</translation>
    </message>
    <message>
        <source>Please enter the name of your SMTP server.  You can find this setting by either checking your email program or by contacting your Internet provider.</source>
        <translation>Escriba el nombre de su servidor SMTP.  Lo encontrará en su programa de correo o consultando a su proveedor de Internet.</translation>
    </message>
    <message>
        <source>Enter your email address which you would like use as the default reply-to address.</source>
        <translation>Escriba la dirección de correo que quiere usar como dirección de respuesta.</translation>
    </message>
</context>
<context>
    <name>vantrel::TimeBox</name>
    <message>
        <source>&quot;%1&quot; is not a time. Type a time such as 9:30 AM.</source>
        <translation>«%1» no es una hora. Escriba una hora como 9:30 AM.</translation>
    </message>
</context>
<context>
    <name>vantrel::TrayIcon</name>
    <message>
        <source>&amp;View Vantrel Planner Window</source>
        <translation>&amp;Ver la ventana de Vantrel Planner</translation>
    </message>
    <message>
        <source>Dismiss All Reminders</source>
        <translation>Descartar todos los avisos</translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <translation>Sincronizar a&amp;hora</translation>
    </message>
    <message>
        <source>&amp;Log a Dose...</source>
        <translation>&amp;Registrar una dosis...</translation>
    </message>
    <message>
        <source>E&amp;xit Vantrel Planner</source>
        <translation>&amp;Salir de Vantrel Planner</translation>
    </message>
    <message>
        <source>1 reminder was missed while %1 was not running.</source>
        <translation>Se perdió 1 aviso mientras %1 no se ejecutaba.</translation>
    </message>
    <message>
        <source>%1 reminders were missed while %2 was not running.</source>
        <translation>Se perdieron %1 avisos mientras %2 no se ejecutaba.</translation>
    </message>
    <message>
        <source>1 missed reminder</source>
        <translation>1 aviso perdido</translation>
    </message>
    <message>
        <source>%1 missed reminders</source>
        <translation>%1 avisos perdidos</translation>
    </message>
</context>
<context>
    <name>vantrel::WakeController</name>
    <message>
        <source>The computer cannot be woken for reminders: %1.</source>
        <translation>No se puede despertar el equipo para los avisos: %1.</translation>
    </message>
    <message>
        <source>Error creating thread.</source>
        <translation>Error al crear el hilo.</translation>
    </message>
</context>
<context>
    <name>vantrel::WindowKeys</name>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>vantrel::caldav</name>
    <message>
        <source>The server&apos;s answer is no WebDAV answer (%1).</source>
        <translation>La respuesta del servidor no es una respuesta WebDAV (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no server address.</source>
        <translation>«%1» no es una dirección de servidor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no https address.</source>
        <translation>«%1» no es una dirección https.</translation>
    </message>
    <message>
        <source>The calendar server cannot be reached: %1.</source>
        <translation>No se puede llegar al servidor de calendario: %1.</translation>
    </message>
    <message>
        <source>No calendar server answers at this address (%1).</source>
        <translation>Ningún servidor de calendario responde en esta dirección (%1).</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not used.</source>
        <translation>El servidor reenvió la petición a %1, que no se usa.</translation>
    </message>
    <message>
        <source>The server sends its requests round in circles.</source>
        <translation>El servidor envía sus peticiones en círculos.</translation>
    </message>
    <message>
        <source>No calendar server answers at this address.</source>
        <translation>Ningún servidor de calendario responde en esta dirección.</translation>
    </message>
    <message>
        <source>The server names no place for this user&apos;s calendars.</source>
        <translation>El servidor no indica ningún lugar para los calendarios de este usuario.</translation>
    </message>
    <message>
        <source>The server does not list the calendars (%1).</source>
        <translation>El servidor no enumera los calendarios (%1).</translation>
    </message>
    <message>
        <source>The server would not make the calendar &quot;%1&quot; (%2).</source>
        <translation>El servidor no quiso crear el calendario «%1» (%2).</translation>
    </message>
    <message>
        <source>The server did not list the calendar (%1).</source>
        <translation>El servidor no enumeró el calendario (%1).</translation>
    </message>
    <message>
        <source>The server listed %1 without its ETag.</source>
        <translation>El servidor enumeró %1 sin su ETag.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1: the object was empty.</source>
        <translation>No se envió nada a %1: el objeto estaba vacío.</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>La sincronización se detuvo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer from %1 is too large (%2).</source>
        <translation>La respuesta del servidor desde %1 es demasiado grande (%2).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted on this computer (%2). Nothing was sent to it.</source>
        <translation>El certificado de %1 no es de confianza en este equipo (%2). No se le envió nada.</translation>
    </message>
    <message>
        <source>The address must begin with https://: a password is never sent unencrypted to another computer.</source>
        <translation>La dirección debe empezar por https://: una contraseña nunca se envía sin cifrar a otro equipo.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer on the server. Choose OK in Options, Household Sync (or run --sync-account again) to make it again; the plans here are all kept.</source>
        <translation>El calendario %1 ya no está en el servidor. Elija Aceptar en Opciones, Sincronización del hogar (o ejecute --sync-account de nuevo) para crearlo otra vez; los planes de aquí se conservan todos.</translation>
    </message>
</context>
<context>
    <name>vantrel::commandtasks</name>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>No hay ningún perfil llamado «%1».</translation>
    </message>
    <message>
        <source>the calendar</source>
        <translation>el calendario</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> No se importó nada.</translation>
    </message>
    <message>
        <source>The medicine list of %1 was written to %2.</source>
        <translation>La lista de medicamentos de %1 se escribió en %2.</translation>
    </message>
    <message>
        <source>No calendar server is set up: run --sync-account first.</source>
        <translation>No hay ningún servidor de calendario configurado: ejecute primero --sync-account.</translation>
    </message>
    <message>
        <source>No profile has a calendar: run --sync-account first.</source>
        <translation>Ningún perfil tiene calendario: ejecute primero --sync-account.</translation>
    </message>
    <message>
        <source>%1: %2 sent, %3 taken.</source>
        <translation>%1: %2 enviados, %3 recibidos.</translation>
    </message>
    <message>
        <source>  dose tasks: %1 sent, %2 read.</source>
        <translation>  tareas de dosis: %1 enviadas, %2 leídas.</translation>
    </message>
    <message>
        <source>  left out: </source>
        <translation>  dejado fuera: </translation>
    </message>
    <message>
        <source>  not sent: %1</source>
        <translation>  no enviado: %1</translation>
    </message>
    <message>
        <source>%1, still left out: %2</source>
        <translation>%1, todavía omitido: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::database</name>
    <message>
        <source>The table file &quot;%1&quot; cannot be used: %2. The file has been left as it is.</source>
        <translation>No se puede usar el archivo de tabla «%1»: %2. El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it cannot be read and written</source>
        <translation>no se puede leer ni escribir</translation>
    </message>
    <message>
        <source>it is not a table file</source>
        <translation>no es un archivo de tabla</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>it holds no table &quot;%1&quot;</source>
        <translation>no contiene ninguna tabla «%1»</translation>
    </message>
    <message>
        <source>its table has no field %1</source>
        <translation>su tabla no tiene el campo %1</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is a file, not a folder; the tables cannot be kept there.</source>
        <translation>La carpeta de datos «%1» es un archivo, no una carpeta; las tablas no pueden guardarse allí.</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; does not exist and cannot be created.</source>
        <translation>La carpeta de datos «%1» no existe y no se puede crear.</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is read-only; the tables cannot be written there.</source>
        <translation>La carpeta de datos «%1» es de solo lectura; las tablas no pueden escribirse allí.</translation>
    </message>
    <message>
        <source>its last write, cut short, could not be rolled back (%1)</source>
        <translation>su última escritura, interrumpida, no se pudo deshacer (%1)</translation>
    </message>
    <message>
        <source>a copy of it cannot be kept before its upgrade (&quot;%1&quot;)</source>
        <translation>no se puede guardar una copia antes de su actualización («%1»)</translation>
    </message>
    <message>
        <source>Cannot begin a transaction</source>
        <translation>No se puede iniciar una transacción</translation>
    </message>
    <message>
        <source>Cannot save the changes</source>
        <translation>No se pueden guardar los cambios</translation>
    </message>
</context>
<context>
    <name>vantrel::dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Error starting player program.</source>
        <translation>Error al iniciar el programa de reproducción.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>vantrel::dosetasks</name>
    <message>
        <source>Two tasks on the server are the dose %1; the one first seen is used.</source>
        <translation>Dos tareas del servidor son la dosis %1; se usa la primera vista.</translation>
    </message>
    <message>
        <source>%1 of %2: its task was moved on the server; the dose&apos;s time is not changed.</source>
        <translation>%1 de %2: su tarea se movió en el servidor; la hora de la dosis no cambia.</translation>
    </message>
    <message>
        <source>The server did not take the task %1 (%2).</source>
        <translation>El servidor no aceptó la tarea %1 (%2).</translation>
    </message>
    <message>
        <source>The server did not remove the task %1 (%2).</source>
        <translation>El servidor no quitó la tarea %1 (%2).</translation>
    </message>
    <message>
        <source>%1 of %2: the other device said it was answered at a time that cannot be (%3); it is logged as answered when it was read.</source>
        <translation>%1 de %2: el otro dispositivo indicó una hora de respuesta imposible (%3); se registra como respondida cuando se leyó.</translation>
    </message>
    <message>
        <source>%1 of %2 was answered here and on another device; the earlier answer, from the other device, stands.</source>
        <translation>%1 de %2 se respondió aquí y en otro dispositivo; vale la respuesta anterior, la del otro dispositivo.</translation>
    </message>
    <message>
        <source>%1 of %2 was answered here and on another device; the earlier answer, given here, stands.</source>
        <translation>%1 de %2 se respondió aquí y en otro dispositivo; vale la respuesta anterior, la dada aquí.</translation>
    </message>
    <message>
        <source>The doses&apos; tasks: the calendar takes no tasks (%1), so the doses are not put on the server as tasks</source>
        <translation>Las tareas de las dosis: el calendario no acepta tareas (%1), por lo que las dosis no se ponen en el servidor como tareas</translation>
    </message>
</context>
<context>
    <name>vantrel::httpcurl</name>
    <message>
        <source>the network library cannot start</source>
        <translation>la biblioteca de red no puede iniciarse</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>la respuesta del servidor supera los %1 MB</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>ninguna respuesta en %1 segundos</translation>
    </message>
    <message>
        <source>the request was given up</source>
        <translation>se abandonó la solicitud</translation>
    </message>
</context>
<context>
    <name>vantrel::medicinelist</name>
    <message>
        <source>Doctors</source>
        <translation>Médicos</translation>
    </message>
    <message>
        <source>No doctors.</source>
        <translation>Ningún médico.</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medicamentos</translation>
    </message>
    <message>
        <source>No medicines.</source>
        <translation>Ningún medicamento.</translation>
    </message>
    <message>
        <source>, no prescription number</source>
        <translation>, sin número de receta</translation>
    </message>
    <message>
        <source>No dosing</source>
        <translation>Sin pauta</translation>
    </message>
    <message>
        <source>On hand: </source>
        <translation>Existencias: </translation>
    </message>
    <message>
        <source>Appointments in the next %1 days</source>
        <translation>Citas en los próximos %1 días</translation>
    </message>
    <message>
        <source>No appointments.</source>
        <translation>Ninguna cita.</translation>
    </message>
    <message>
        <source>A doctor no longer listed</source>
        <translation>Un médico que ya no figura</translation>
    </message>
    <message>
        <source>Doses taken in the last %1 days</source>
        <translation>Dosis tomadas en los últimos %1 días</translation>
    </message>
    <message>
        <source>No doses came due.</source>
        <translation>No venció ninguna dosis.</translation>
    </message>
    <message>
        <source>Printed on </source>
        <translation>Impreso el </translation>
    </message>
    <message>
        <source>Medicine list of </source>
        <translation>Lista de medicamentos de </translation>
    </message>
</context>
<context>
    <name>vantrel::occurrences</name>
    <message>
        <source>its start is not a date between 1900 and 9999</source>
        <translation>su inicio no es una fecha entre 1900 y 9999</translation>
    </message>
    <message>
        <source>its end is not a date between 1900 and 9999</source>
        <translation>su fin no es una fecha entre 1900 y 9999</translation>
    </message>
    <message>
        <source>its reminder comes %1 minutes before it</source>
        <translation>su aviso llega %1 minutos antes</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Cada %1 días</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>No dose: its times cannot be used</source>
        <translation>Sin dosis: sus horas no se pueden usar</translation>
    </message>
    <message>
        <source>Once on </source>
        <translation>Una vez el </translation>
    </message>
    <message>
        <source>Once on %1 at %2</source>
        <translation>Una vez el %1 a las %2</translation>
    </message>
    <message>
        <source>%1 at %2, from %3</source>
        <translation>%1 a las %2, desde el %3</translation>
    </message>
</context>
<context>
    <name>vantrel::pills</name>
    <message>
        <source>%1 (%2 days)</source>
        <translation>%1 (%2 días)</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 debe ser un número entero.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 debe estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>Pills on hand</source>
        <translation>Comprimidos disponibles</translation>
    </message>
    <message>
        <source>Pills per dose</source>
        <translation>Comprimidos por dosis</translation>
    </message>
    <message>
        <source>The days of warning</source>
        <translation>Los días de aviso</translation>
    </message>
</context>
<context>
    <name>vantrel::planrules</name>
    <message>
        <source>Invalid number of minutes</source>
        <translation>Número de minutos no válido</translation>
    </message>
    <message>
        <source>Number of minutes should be between 1 and 60</source>
        <translation>El número de minutos debe estar entre 1 y 60</translation>
    </message>
    <message>
        <source>The pop-up text is too long: it may hold at most %1 characters.</source>
        <translation>El texto emergente es demasiado largo: puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Please select an audio file to play</source>
        <translation>Elija un archivo de sonido para reproducir</translation>
    </message>
    <message>
        <source>Please enter a from address</source>
        <translation>Escriba una dirección de remitente</translation>
    </message>
    <message>
        <source>Please enter an address to send the message to</source>
        <translation>Escriba una dirección a la que enviar el mensaje</translation>
    </message>
    <message>
        <source>Please enter a message</source>
        <translation>Escriba un mensaje</translation>
    </message>
    <message>
        <source>The From, To and Subject boxes may hold at most %1 characters each.</source>
        <translation>Los campos De, Para y Asunto pueden tener como máximo %1 caracteres cada uno.</translation>
    </message>
    <message>
        <source>The message text is too long: it may hold at most %1 characters.</source>
        <translation>El texto del mensaje es demasiado largo: puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The From, To and Subject boxes may not hold a line break</source>
        <translation>Los campos De, Para y Asunto no pueden contener saltos de línea</translation>
    </message>
    <message>
        <source>Invalid number of days</source>
        <translation>Número de días no válido</translation>
    </message>
    <message>
        <source>Number of days must be between 2 and 14</source>
        <translation>El número de días debe estar entre 2 y 14</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Elija al menos un día.</translation>
    </message>
</context>
<context>
    <name>vantrel::plans::History</name>
    <message>
        <source> (another device)</source>
        <translation> (otro dispositivo)</translation>
    </message>
    <message>
        <source>Taken (as needed)</source>
        <translation>Tomada (si es necesario)</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Tomada</translation>
    </message>
    <message>
        <source>Attended</source>
        <translation>Asistida</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Pospuesta</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>No confirmada</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Sin responder</translation>
    </message>
    <message>
        <source>in the last %1 days</source>
        <translation>en los últimos %1 días</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>en total</translation>
    </message>
    <message>
        <source>%1: %2 of %3 dose taken (%4%) %5</source>
        <translation>%1: %2 de %3 dosis tomada (%4%) %5</translation>
    </message>
    <message>
        <source>%1: %2 of %3 doses taken (%4%) %5</source>
        <translation>%1: %2 de %3 dosis tomadas (%4%) %5</translation>
    </message>
</context>
<context>
    <name>vantrel::printedlist</name>
    <message>
        <source>Vantrel Planner: medicine list of </source>
        <translation>Vantrel Planner: lista de medicamentos de </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Medicine list of </source>
        <translation>Lista de medicamentos de </translation>
    </message>
    <message>
        <source>the medicine list</source>
        <translation>la lista de medicamentos</translation>
    </message>
</context>
<context>
    <name>vantrel::profilesync</name>
    <message>
        <source>The server did not give %1 (%2).</source>
        <translation>El servidor no entregó %1 (%2).</translation>
    </message>
    <message>
        <source>it holds %1 events</source>
        <translation>contiene %1 eventos</translation>
    </message>
    <message>
        <source>%1 was changed here and on the server; the later change, made here, was kept.</source>
        <translation>%1 se cambió aquí y en el servidor; se conservó el cambio posterior, hecho aquí.</translation>
    </message>
    <message>
        <source>The profile was removed during the sync.</source>
        <translation>El perfil se quitó durante la sincronización.</translation>
    </message>
    <message>
        <source>%1 was removed on the server; it is kept here until you remove it.</source>
        <translation>%1 se quitó en el servidor; se conserva aquí hasta que usted lo quite.</translation>
    </message>
    <message>
        <source>The server did not take %1 (%2).</source>
        <translation>El servidor no aceptó %1 (%2).</translation>
    </message>
    <message>
        <source>A plan removed here (%1) was changed on the server meanwhile; it was taken back.</source>
        <translation>Un plan quitado aquí (%1) se cambió mientras tanto en el servidor; se recuperó.</translation>
    </message>
    <message>
        <source>The server did not remove %1 (%2).</source>
        <translation>El servidor no quitó %1 (%2).</translation>
    </message>
    <message>
        <source>%1&apos;s doses: %2 (%3)</source>
        <translation>Dosis de %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: it is too large to be read</source>
        <translation>%1: es demasiado grande para leerlo</translation>
    </message>
    <message>
        <source>a line of it is longer than 64 KB</source>
        <translation>una de sus líneas supera los 64 KB</translation>
    </message>
    <message>
        <source>%1: another object on the server has the same UID (%2); that one is kept</source>
        <translation>%1: otro objeto del servidor tiene el mismo UID (%2); se conserva ese</translation>
    </message>
    <message>
        <source>%1 was changed here and on the server; the later change, made on the server, was kept.</source>
        <translation>%1 se cambió aquí y en el servidor; se conservó el cambio posterior, hecho en el servidor.</translation>
    </message>
    <message>
        <source>%1: it changed on the server again while it was sent; it is sent at the next sync</source>
        <translation>%1: cambió de nuevo en el servidor mientras se enviaba; se envía en la próxima sincronización</translation>
    </message>
</context>
<context>
    <name>vantrel::recipients</name>
    <message>
        <source>The recipient &quot;%1&quot; in the To box is no e-mail address or name.</source>
        <translation>El destinatario «%1» del campo Para no es una dirección de correo ni un nombre.</translation>
    </message>
    <message>
        <source>The addresses must stand on one line.</source>
        <translation>Las direcciones deben estar en una sola línea.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no e-mail address that mail can reach.</source>
        <translation>«%1» no es una dirección de correo a la que pueda llegar un mensaje.</translation>
    </message>
</context>
<context>
    <name>vantrel::startup</name>
    <message>
        <source>The settings file &quot;%1&quot; is damaged (%2).
A copy was kept as &quot;%3&quot;; settings that could not be read have their default values.</source>
        <translation>El archivo de configuración «%1» está dañado (%2).
Se guardó una copia como «%3»; las opciones que no se pudieron leer tienen sus valores predeterminados.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read. It is left as it is, the default settings are used, and nothing is saved to it until the program is started again.</source>
        <translation>No se puede leer el archivo de configuración «%1». Se deja como está, se usa la configuración predeterminada y no se guarda nada en él hasta el próximo inicio.</translation>
    </message>
    <message>
        <source>%1 in the settings file &quot;%2&quot;. It and the general settings after it have their default values; a copy of the file was kept as &quot;%3&quot;.</source>
        <translation>%1 en el archivo de configuración «%2». Esta y las opciones generales que la siguen tienen sus valores predeterminados; se guardó una copia del archivo como «%3».</translation>
    </message>
    <message>
        <source>Vantrel Planner is running on the tables in &quot;%1&quot;. Use its File menu, or end it and try again.</source>
        <translation>Vantrel Planner se está ejecutando con las tablas de «%1». Use su menú Archivo, o ciérrelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Vantrel Planner is already running on the tables in &quot;%1&quot; (process %2), perhaps in another session. This start ends and leaves them to it.</source>
        <translation>Vantrel Planner ya se está ejecutando con las tablas de «%1» (proceso %2), quizá en otra sesión. Este inicio termina y se las deja.</translation>
    </message>
    <message>
        <source>Vantrel Planner is already running in this session, but it does not answer. Close it (or end it in the system monitor), then start Vantrel Planner again.</source>
        <translation>Vantrel Planner ya se está ejecutando en esta sesión, pero no responde. Ciérrelo (o termínelo en el monitor del sistema) y luego inicie Vantrel Planner de nuevo.</translation>
    </message>
</context>
</TS>
