<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Amount</name>
    <message>
        <source>tablet</source>
        <translation>Tablette</translation>
    </message>
    <message>
        <source>tablets</source>
        <translation>Tabletten</translation>
    </message>
    <message>
        <source>capsule</source>
        <translation>Kapsel</translation>
    </message>
    <message>
        <source>capsules</source>
        <translation>Kapseln</translation>
    </message>
    <message>
        <source>puff</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>puffs</source>
        <translation>Hübe</translation>
    </message>
    <message>
        <source>drop</source>
        <translation>Tropfen</translation>
    </message>
    <message>
        <source>drops</source>
        <translation>Tropfen</translation>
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
        <translation>Einheit</translation>
    </message>
    <message>
        <source>units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>patch</source>
        <translation>Pflaster</translation>
    </message>
    <message>
        <source>patches</source>
        <translation>Pflaster</translation>
    </message>
    <message>
        <source>spray</source>
        <translation>Sprühstoß</translation>
    </message>
    <message>
        <source>sprays</source>
        <translation>Sprühstöße</translation>
    </message>
    <message>
        <source>sachet</source>
        <translation>Beutel</translation>
    </message>
    <message>
        <source>sachets</source>
        <translation>Beutel</translation>
    </message>
    <message>
        <source>Please enter the amount of each dose as a number, such as 1 or 0.5.</source>
        <translation>Bitte geben Sie die Menge jeder Dosis als Zahl ein, etwa 1 oder 0,5.</translation>
    </message>
    <message>
        <source>The amount of each dose must be more than 0 and at most 1000.</source>
        <translation>Die Menge jeder Dosis muss größer als 0 und höchstens 1000 sein.</translation>
    </message>
</context>
<context>
    <name>AsNeeded</name>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>The last dose of %1 was %2 ago; at least %3 hours are advised. Log it anyway?</source>
        <translation>Die letzte Dosis %1 war vor %2; mindestens %3 Stunden Abstand werden empfohlen. Trotzdem eintragen?</translation>
    </message>
    <message>
        <source>%1 was taken once in the last 24 hours; at most once a day is advised. Log it anyway?</source>
        <translation>%1 wurde in den letzten 24 Stunden einmal genommen; höchstens einmal am Tag wird empfohlen. Trotzdem eintragen?</translation>
    </message>
    <message>
        <source>%1 was taken %2 times in the last 24 hours; at most %3 a day are advised. Log it anyway?</source>
        <translation>%1 wurde in den letzten 24 Stunden %2-mal genommen; höchstens %3 am Tag werden empfohlen. Trotzdem eintragen?</translation>
    </message>
</context>
<context>
    <name>CalendarTransfer</name>
    <message>
        <source>Reading the calendar file...</source>
        <translation>Die Kalenderdatei wird gelesen...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Import progress</source>
        <translation>Importfortschritt</translation>
    </message>
    <message>
        <source>Importing the calendar: %1 of %2 events...</source>
        <translation>Der Kalender wird importiert: %1 von %2 Terminen...</translation>
    </message>
</context>
<context>
    <name>Caregiver</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 has not answered %2 of %3 (%4).</source>
        <translation>%1 hat %2 von %3 (%4) nicht beantwortet.</translation>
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
        <translation>Bitte geben Sie eine Uhrzeit ein.</translation>
    </message>
    <message>
        <source>A dosing has at most six times of day.</source>
        <translation>Eine Dosierung hat höchstens sechs Uhrzeiten.</translation>
    </message>
    <message>
        <source>%1 is twice among the times of day.</source>
        <translation>%1 steht zweimal unter den Uhrzeiten.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>Kalender &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Calendar...</source>
        <translation>Kalender &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Print Medicine List...</source>
        <translation>Medikamentenliste &amp;drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>E&amp;xit Vantrel Planner</source>
        <translation>Vantrel Planner &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Color &amp;Scheme</source>
        <translation>&amp;Farbschema</translation>
    </message>
    <message>
        <source>Cool &amp;Blue</source>
        <translation>Kühles &amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Green/Yellow</source>
        <translation>&amp;Grün/Gelb</translation>
    </message>
    <message>
        <source>&amp;Pastel</source>
        <translation>&amp;Pastell</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>G&amp;rau</translation>
    </message>
    <message>
        <source>&amp;email Settings</source>
        <translation>&amp;E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Household Sync...</source>
        <translation>&amp;Haushaltsabgleich...</translation>
    </message>
    <message>
        <source>S&amp;ync Window...</source>
        <translation>Abgleich&amp;fenster...</translation>
    </message>
    <message>
        <source>&amp;Caregiver E-mail...</source>
        <translation>&amp;Betreuer-E-Mail...</translation>
    </message>
    <message>
        <source>&amp;Additional Options...</source>
        <translation>&amp;Weitere Optionen...</translation>
    </message>
    <message>
        <source>View &amp;Welcome Page</source>
        <translation>Willkommensseite &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Online &amp;Support...</source>
        <translation>Online-&amp;Hilfe...</translation>
    </message>
    <message>
        <source>Online &amp;Forums...</source>
        <translation>Online-&amp;Foren...</translation>
    </message>
    <message>
        <source>&amp;Pembra Software Home Page</source>
        <translation>&amp;Pembra Software Homepage</translation>
    </message>
    <message>
        <source>&amp;Vantrel Home Page</source>
        <translation>&amp;Vantrel Homepage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>an unknown time</source>
        <translation>einer unbekannten Zeit</translation>
    </message>
    <message>
        <source>The tables in &quot;%1&quot; are held by Vantrel Planner on the computer &quot;%2&quot; (process %3) since %4. If it no longer runs there (a data folder restored from a backup, or one on a shared drive), this computer can take the tables over.</source>
        <translation>Die Tabellen in „%1“ werden von Vantrel Planner auf dem Computer „%2“ (Prozess %3) seit %4 gehalten. Läuft er dort nicht mehr (ein aus einer Sicherung wiederhergestellter Datenordner oder einer auf einem gemeinsamen Laufwerk), kann dieser Computer die Tabellen übernehmen.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Start Vantrel Planner to take them over.</source>
        <translation>Starten Sie Vantrel Planner, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Take them over?</source>
        <translation>Übernehmen?</translation>
    </message>
    <message>
        <source>The tables in &quot;%1&quot; could not be taken over.</source>
        <translation>Die Tabellen in „%1“ konnten nicht übernommen werden.</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>1 plan was imported.</source>
        <translation>1 Plan wurde importiert.</translation>
    </message>
    <message>
        <source>%1 plans were imported.</source>
        <translation>%1 Pläne wurden importiert.</translation>
    </message>
    <message>
        <source>1 plan already in the profile was updated.</source>
        <translation>1 Plan, der schon im Profil war, wurde aktualisiert.</translation>
    </message>
    <message>
        <source>%1 plans already in the profile were updated.</source>
        <translation>%1 Pläne, die schon im Profil waren, wurden aktualisiert.</translation>
    </message>
    <message>
        <source>Added to the profile: %1 doctor(s), %2 medicine(s).</source>
        <translation>Zum Profil hinzugefügt: %1 Arzt/Ärzte, %2 Medikament(e).</translation>
    </message>
    <message>
        <source>%1 event(s) were not imported:</source>
        <translation>%1 Termin(e) wurden nicht importiert:</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(keine Zusammenfassung)</translation>
    </message>
    <message>
        <source>, about %1 days</source>
        <translation>, etwa %1 Tage</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>%1: %2 left%3. Time to refill.</source>
        <translation>%1: noch %2%3. Zeit zum Nachfüllen.</translation>
    </message>
    <message>
        <source>Notification: Medicine - %1</source>
        <translation>Erinnerung: Medikament - %1</translation>
    </message>
    <message>
        <source>Notification: Appointment - Dr. %1</source>
        <translation>Erinnerung: Termin - Dr. %1</translation>
    </message>
</context>
<context>
    <name>vantrel::Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>vantrel::ArrowBox</name>
    <message>
        <source>%1, up and down</source>
        <extracomment>The small up and down arrows beside a number box; %1 is the box&apos;s name.</extracomment>
        <translation>%1, auf und ab</translation>
    </message>
</context>
<context>
    <name>vantrel::CalendarPage</name>
    <message>
        <source>Display:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Visible Days</source>
        <translation>Sichtbare Tage</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Kalenderansicht</translation>
    </message>
    <message>
        <source>Hide Calendar</source>
        <translation>Kalender ausblenden</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender einblenden</translation>
    </message>
    <message>
        <source>The calendar could not be saved (%1). It is shown all the same.</source>
        <translation>Der Kalender konnte nicht gespeichert werden (%1). Er wird trotzdem angezeigt.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Für: %1</translation>
    </message>
    <message>
        <source>The calendar view allows you to view your appointments and medical reminders by time of day.  By default, the current day&apos;s schedule is shown below.  To switch dates, click on a date on the calendar.</source>
        <translation>Die Kalenderansicht zeigt Ihre Termine und medizinischen Erinnerungen nach Tageszeit.  Standardmäßig wird unten der Plan des heutigen Tages gezeigt.  Um das Datum zu wechseln, klicken Sie im Kalender auf ein Datum.</translation>
    </message>
    <message>
        <source>The disk that holds the tables (&quot;%1&quot;) is full. The calendar is shown and reminders go on, but changes cannot be saved until there is room on it.</source>
        <translation>Der Datenträger mit den Tabellen („%1“) ist voll. Der Kalender wird gezeigt und die Erinnerungen laufen weiter, aber Änderungen können erst gespeichert werden, wenn dort Platz ist.</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medikament</translation>
    </message>
    <message>
        <source>1 Day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>3 Days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>5 Days</source>
        <translation>5 Tage</translation>
    </message>
    <message>
        <source>15 min.</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>30 min.</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>60 min.</source>
        <translation>60 Min.</translation>
    </message>
</context>
<context>
    <name>vantrel::DaySquares</name>
    <message>
        <source>all doses taken</source>
        <translation>alle Dosen genommen</translation>
    </message>
    <message>
        <source>some doses taken</source>
        <translation>einige Dosen genommen</translation>
    </message>
    <message>
        <source>no dose taken</source>
        <translation>keine Dosis genommen</translation>
    </message>
    <message>
        <source>no doses</source>
        <translation>keine Dosen</translation>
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
        <translation>Ärzte</translation>
    </message>
    <message>
        <source> Doctor Details:</source>
        <translation> Arztdetails:</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Specialization</source>
        <translation>Fachgebiet</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Doctor Name:</source>
        <translation>Name des Arztes:</translation>
    </message>
    <message>
        <source>Specialty:</source>
        <translation>Fachrichtung:</translation>
    </message>
    <message>
        <source>Office Phone:</source>
        <translation>Telefon Praxis:</translation>
    </message>
    <message>
        <source>Office Fax:</source>
        <translation>Fax Praxis:</translation>
    </message>
    <message>
        <source>Mobile Phone:</source>
        <translation>Mobiltelefon:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected doctor?</source>
        <translation>Möchten Sie den ausgewählten Arzt wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected appointment?</source>
        <translation>Möchten Sie den ausgewählten Termin wirklich entfernen?</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source> Doctor List:</source>
        <translation> Ärzteliste:</translation>
    </message>
    <message>
        <source>Add Doctor</source>
        <translation>Arzt hinzufügen</translation>
    </message>
    <message>
        <source>Edit Doctor</source>
        <translation>Arzt bearbeiten</translation>
    </message>
    <message>
        <source>Remove Doctor</source>
        <translation>Arzt entfernen</translation>
    </message>
    <message>
        <source> Appointments For Selected Doctor:</source>
        <translation> Termine beim ausgewählten Arzt:</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>Termin hinzufügen</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <source>Remove Appt.</source>
        <translation>Termin entfernen</translation>
    </message>
</context>
<context>
    <name>vantrel::HistoryGrid</name>
    <message>
        <source>Doses and Appointments</source>
        <translation>Dosen und Termine</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Nicht bestätigt</translation>
    </message>
</context>
<context>
    <name>vantrel::HistoryModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Medicine / Doctor</source>
        <translation>Medikament / Arzt</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>vantrel::HistoryPage</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Doses and Appointments</source>
        <translation>Dosen und Termine</translation>
    </message>
    <message>
        <source>Taken At...</source>
        <translation>Genommen um...</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Last %1 days</source>
        <translation>Letzte %1 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Doses Taken</source>
        <translation>Genommene Dosen</translation>
    </message>
    <message>
        <source>Doses by day</source>
        <translation>Dosen nach Tag</translation>
    </message>
    <message>
        <source>All taken</source>
        <translation>Alle genommen</translation>
    </message>
    <message>
        <source>Some taken</source>
        <translation>Einige genommen</translation>
    </message>
    <message>
        <source>None taken</source>
        <translation>Keine genommen</translation>
    </message>
    <message>
        <source>No doses</source>
        <translation>Keine Dosen</translation>
    </message>
    <message>
        <source>No doses in this period.</source>
        <translation>Keine Dosen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>: no doses</source>
        <translation>: keine Dosen</translation>
    </message>
    <message>
        <source>CSV files|*.csv|All files|*.*</source>
        <translation>CSV-Dateien|*.csv|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>the history</source>
        <translation>den Verlauf</translation>
    </message>
    <message>
        <source>%1 rows were written to %2.</source>
        <translation>%1 Zeilen wurden in %2 geschrieben.</translation>
    </message>
    <message>
        <source>Note...</source>
        <translation>Notiz...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
</context>
<context>
    <name>vantrel::MailSender</name>
    <message>
        <source>Error sending message: </source>
        <translation>Fehler beim Senden der Nachricht: </translation>
    </message>
    <message>
        <source>There must be at least one name in the To box.</source>
        <translation>Im Feld „An“ muss mindestens ein Name stehen.</translation>
    </message>
    <message>
        <source>MAPI Sendmail failed.</source>
        <translation>MAPI-Senden fehlgeschlagen.</translation>
    </message>
    <message>
        <source>the reminder of %1</source>
        <translation>die Erinnerung an %1</translation>
    </message>
    <message>
        <source>the message to the caregiver</source>
        <translation>die Nachricht an den Betreuer</translation>
    </message>
</context>
<context>
    <name>vantrel::MedicinesPage</name>
    <message>
        <source>Medicines</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source> Medicine Details:</source>
        <translation> Medikamentdetails:</translation>
    </message>
    <message>
        <source>&amp;Log a Dose...</source>
        <translation>Dosis &amp;eintragen...</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medikament</translation>
    </message>
    <message>
        <source>Dose Time</source>
        <translation>Einnahmezeit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Medicine Name:</source>
        <translation>Name des Medikaments:</translation>
    </message>
    <message>
        <source>Active Ingredients:</source>
        <translation>Wirkstoffe:</translation>
    </message>
    <message>
        <source>Side Effects:</source>
        <translation>Nebenwirkungen:</translation>
    </message>
    <message>
        <source>On hand:</source>
        <translation>Vorrat:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Warnhinweise:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>nicht gezählt</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected medicine?</source>
        <translation>Möchten Sie das ausgewählte Medikament wirklich entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the selected dose?</source>
        <translation>Möchten Sie die ausgewählte Dosis wirklich entfernen?</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source> Medicine List:</source>
        <translation> Medikamentenliste:</translation>
    </message>
    <message>
        <source>Add Medicine</source>
        <translation>Medikament hinzufügen</translation>
    </message>
    <message>
        <source>Edit Medicine</source>
        <translation>Medikament bearbeiten</translation>
    </message>
    <message>
        <source>Remove Medicine</source>
        <translation>Medikament entfernen</translation>
    </message>
    <message>
        <source>Log a Dose...</source>
        <translation>Dosis eintragen...</translation>
    </message>
    <message>
        <source> Medicine Dosings:</source>
        <translation> Dosierungen des Medikaments:</translation>
    </message>
    <message>
        <source>Add Dosing</source>
        <translation>Dosierung hinzufügen</translation>
    </message>
    <message>
        <source>Edit Dosing</source>
        <translation>Dosierung bearbeiten</translation>
    </message>
    <message>
        <source>Remove Dosing</source>
        <translation>Dosierung entfernen</translation>
    </message>
</context>
<context>
    <name>vantrel::PlanWizard</name>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The reminder time of %1 has passed; its reminder comes now.</source>
        <translation>Die Erinnerungszeit von %1 ist vorbei; die Erinnerung kommt jetzt.</translation>
    </message>
</context>
<context>
    <name>vantrel::PlannerGrid</name>
    <message>
        <source>Day planner</source>
        <translation>Tagesplaner</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A plan in the day planner, as a screen reader says it: its time, then its text.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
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
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>vantrel::ProfileBar</name>
    <message>
        <source>Current Profile:</source>
        <translation>Aktuelles Profil:</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>Remove Profile</source>
        <translation>Profil entfernen</translation>
    </message>
    <message>
        <source>At least one profile must be entered</source>
        <translation>Mindestens ein Profil muss eingetragen sein</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this profile?</source>
        <translation>Möchten Sie dieses Profil wirklich entfernen?</translation>
    </message>
    <message>
        <source> Its dose history (%1 %2) is removed with it.</source>
        <translation> Sein Dosisverlauf (%1 %2) wird mit entfernt.</translation>
    </message>
</context>
<context>
    <name>vantrel::ReminderDispatcher</name>
    <message>
        <source>%1 %2: taken at %3, from another device</source>
        <translation>%1 %2: genommen um %3, von einem anderen Gerät</translation>
    </message>
    <message>
        <source>%1 %2: skipped, from another device</source>
        <translation>%1 %2: ausgelassen, von einem anderen Gerät</translation>
    </message>
    <message>
        <source>Take All</source>
        <translation>Alle nehmen</translation>
    </message>
    <message>
        <source>Snooze 10 min</source>
        <translation>10 Min. schlummern</translation>
    </message>
    <message>
        <source>Dose: %1</source>
        <translation>Dosis: %1</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Genommen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>A plan</source>
        <translation>Ein Plan</translation>
    </message>
    <message>
        <source>The dosing of %1 for %2</source>
        <translation>Die Dosierung von %1 für %2</translation>
    </message>
    <message>
        <source>The appointment with Dr. %1 for %2</source>
        <translation>Der Termin bei Dr. %1 für %2</translation>
    </message>
    <message>
        <source>%1 gives no reminder: %2.</source>
        <translation>%1 gibt keine Erinnerung: %2.</translation>
    </message>
    <message>
        <source> Edit the plan or remove it.</source>
        <translation> Bearbeiten oder entfernen Sie den Plan.</translation>
    </message>
    <message numerus="yes">
        <source>%n plans give no reminder. Edit them or remove them:</source>
        <translation>
            <numerusform>%n Plan gibt keine Erinnerung. Bearbeiten oder entfernen Sie ihn:</numerusform>
            <numerusform>%n Pläne geben keine Erinnerung. Bearbeiten oder entfernen Sie sie:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>und %n weiterer.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Für: %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Um %1</translation>
    </message>
</context>
<context>
    <name>vantrel::ReminderPages</name>
    <message>
        <source>Notification Type</source>
        <translation>Art der Benachrichtigung</translation>
    </message>
    <message>
        <source>Select how you would like to be notified of your appointment:</source>
        <translation>Wählen Sie, wie Sie an Ihren Termin erinnert werden möchten:</translation>
    </message>
    <message>
        <source>Select how you would like to be notified of this dose:</source>
        <translation>Wählen Sie, wie Sie an diese Dosis erinnert werden möchten:</translation>
    </message>
    <message>
        <source>Display a pop-up window</source>
        <translation>Ein Popup-Fenster anzeigen</translation>
    </message>
    <message>
        <source>Send an email/page</source>
        <translation>Eine E-Mail/Nachricht senden</translation>
    </message>
    <message>
        <source>Send an email/page and display a pop-up window</source>
        <translation>Eine E-Mail/Nachricht senden und ein Popup-Fenster anzeigen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Notification Time</source>
        <translation>Zeitpunkt der Benachrichtigung</translation>
    </message>
    <message>
        <source>When would you like the notification to occur:</source>
        <translation>Wann soll die Benachrichtigung erfolgen:</translation>
    </message>
    <message>
        <source>At the %1 time</source>
        <translation>Zur Zeit von %1</translation>
    </message>
    <message>
        <source>X Minutes before the %1 time</source>
        <translation>X Minuten vor der Zeit von %1</translation>
    </message>
    <message>
        <source>Minutes before</source>
        <translation>Minuten vorher</translation>
    </message>
    <message>
        <source>Pop Up Window and Audio Settings</source>
        <translation>Popup-Fenster und Toneinstellungen</translation>
    </message>
    <message>
        <source>Enter Text To Be Displayed in Pop-Up Window</source>
        <translation>Text, der im Popup-Fenster angezeigt wird</translation>
    </message>
    <message>
        <source>Play Audio File</source>
        <translation>Tondatei abspielen</translation>
    </message>
    <message>
        <source>Select the audio file to play:</source>
        <translation>Wählen Sie die Tondatei, die abgespielt wird:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>email Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>Seperate multiple addresses with semi-colans</source>
        <translation>Mehrere Adressen mit Semikolon trennen</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Message Text:</source>
        <translation>Nachrichtentext:</translation>
    </message>
    <message>
        <source>Please select an audio file</source>
        <translation>Bitte wählen Sie eine Tondatei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>Von: </translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAbout2</name>
    <message>
        <source>About Vantrel Planner</source>
        <translation>Über Vantrel Planner</translation>
    </message>
    <message>
        <source>Vantrel Planner</source>
        <translation>Vantrel Planner</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>For the latest product information, please visit:</source>
        <translation>Aktuelle Produktinformationen finden Sie unter:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmActiveNotif</name>
    <message>
        <source>Appointment occurs in </source>
        <translation>Termin in </translation>
    </message>
    <message>
        <source>Dose occurs in </source>
        <translation>Dosis in </translation>
    </message>
    <message>
        <source>Vantrel Notification</source>
        <translation>Vantrel Benachrichtigung</translation>
    </message>
    <message>
        <source>Notification:</source>
        <translation>Benachrichtigung:</translation>
    </message>
    <message>
        <source>Appointment Occurs In X Minutes</source>
        <translation>Termin in X Minuten</translation>
    </message>
    <message>
        <source>Notification Message:</source>
        <translation>Benachrichtigungstext:</translation>
    </message>
    <message>
        <source>Notification Message</source>
        <translation>Benachrichtigungstext</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Dose: %1</source>
        <translation>Dosis: %1</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Less than five minutes are left before the next dose: nothing to snooze to.</source>
        <translation>Bis zur nächsten Dosis bleiben weniger als fünf Minuten: Schlummern ist nicht möglich.</translation>
    </message>
    <message>
        <source>Less than five minutes are left before the next appointment: nothing to snooze to.</source>
        <translation>Bis zum nächsten Termin bleiben weniger als fünf Minuten: Schlummern ist nicht möglich.</translation>
    </message>
    <message>
        <source>The sound could not be played: </source>
        <translation>Der Ton konnte nicht abgespielt werden: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For: %1</source>
        <translation>Für: %1</translation>
    </message>
    <message>
        <source>&amp;Taken</source>
        <translation>&amp;Genommen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Auslassen</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAddDoctor</name>
    <message>
        <source>Invalid input value.  Use escape key to abandon changes</source>
        <translation>Ungültiger Eingabewert.  Mit der Escape-Taste verwerfen Sie die Änderungen</translation>
    </message>
    <message>
        <source>Add Doctor</source>
        <translation>Arzt hinzufügen</translation>
    </message>
    <message>
        <source>Edit Doctor</source>
        <translation>Arzt bearbeiten</translation>
    </message>
    <message>
        <source>Doctor Name</source>
        <translation>Name des Arztes</translation>
    </message>
    <message>
        <source>Select Doctor From Another Profile</source>
        <translation>Arzt aus einem anderen Profil wählen</translation>
    </message>
    <message>
        <source>Add New Doctor</source>
        <translation>Neuen Arzt hinzufügen</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Doctor Information</source>
        <translation>Angaben zum Arzt</translation>
    </message>
    <message>
        <source>Specialization:</source>
        <translation>Fachgebiet:</translation>
    </message>
    <message>
        <source>Office Phone:</source>
        <translation>Telefon Praxis:</translation>
    </message>
    <message>
        <source>Office Fax:</source>
        <translation>Fax Praxis:</translation>
    </message>
    <message>
        <source>Mobile Phone:</source>
        <translation>Mobiltelefon:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Warning: Last name is required</source>
        <translation>Warnung: Der Nachname ist erforderlich</translation>
    </message>
    <message>
        <source>Warning: First name is required</source>
        <translation>Warnung: Der Vorname ist erforderlich</translation>
    </message>
    <message>
        <source>M.I.:</source>
        <translation>2. Vorname:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAddProfile</name>
    <message>
        <source>Add Profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>Enter the person&apos;s name for the new profile:</source>
        <translation>Geben Sie den Namen der Person für das neue Profil ein:</translation>
    </message>
    <message>
        <source>Please enter a name for the profile</source>
        <translation>Bitte geben Sie einen Namen für das Profil ein</translation>
    </message>
    <message>
        <source>Profile name already exists</source>
        <translation>Der Profilname existiert bereits</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAdditionalOptions</name>
    <message>
        <source>Additional Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Remind again every</source>
        <translation>Erneut erinnern alle</translation>
    </message>
    <message>
        <source>minutes until a dose is marked taken</source>
        <translation>Minuten, bis eine Dosis als genommen</translation>
    </message>
    <message>
        <source>or skipped, at most</source>
        <translation>oder ausgelassen markiert ist, höchstens</translation>
    </message>
    <message>
        <source>At start, show reminders missed in the last</source>
        <translation>Beim Start Erinnerungen zeigen, die versäumt wurden in den letzten</translation>
    </message>
    <message>
        <source>the program&apos;s window</source>
        <translation>das Fenster des Programms</translation>
    </message>
    <message>
        <source>a desktop notification</source>
        <translation>eine Desktop-Benachrichtigung</translation>
    </message>
    <message>
        <source>Show reminders as:</source>
        <translation>Erinnerungen zeigen als:</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>The minutes between reminders</source>
        <translation>Die Minuten zwischen den Erinnerungen</translation>
    </message>
    <message>
        <source>The number of times</source>
        <translation>Die Anzahl der Male</translation>
    </message>
    <message>
        <source>The hours of missed reminders</source>
        <translation>Die Stunden der versäumten Erinnerungen</translation>
    </message>
    <message>
        <source>Text and Language</source>
        <translation>Text und Sprache</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Text size:</source>
        <translation>Textgröße:</translation>
    </message>
    <message>
        <source>The desktop&apos;s (%1)</source>
        <translation>Die des Desktops (%1)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Vantrel Planner will speak %1 from its next start.</source>
        <translation>Vantrel Planner spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>times</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Auto-Start Vantrel Planner on Windows Startup</source>
        <translation>Vantrel Planner beim Anmelden automatisch starten</translation>
    </message>
    <message>
        <source>Disable All Notifications</source>
        <translation>Alle Benachrichtigungen abschalten</translation>
    </message>
    <message>
        <source>Use U.S. Phone Format</source>
        <translation>US-Telefonformat verwenden</translation>
    </message>
    <message>
        <source>Wake System From Standby/Hybernation</source>
        <translation>System aus Bereitschaft/Ruhezustand wecken</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beides</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmAppointment</name>
    <message>
        <source>Doctor Appointment</source>
        <translation>Arzttermin</translation>
    </message>
    <message>
        <source>Appointment Time</source>
        <translation>Terminzeit</translation>
    </message>
    <message>
        <source>Enter the date and time of the appointment:</source>
        <translation>Geben Sie Datum und Uhrzeit des Termins ein:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Repeats: %1. The repeat is kept.</source>
        <translation>Wiederholt sich: %1. Die Wiederholung bleibt erhalten.</translation>
    </message>
    <message>
        <source>Please select an appointment length</source>
        <translation>Bitte wählen Sie eine Termindauer</translation>
    </message>
    <message>
        <source>The appointment and notification have been configured.  Click the finish button to add the appointment.</source>
        <translation>Termin und Benachrichtigung sind eingerichtet.  Klicken Sie auf „Fertig“, um den Termin hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmCaregiver</name>
    <message>
        <source>Caregiver</source>
        <translation>Betreuer</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>When a dose is not answered &amp;within</source>
        <translation>Wenn eine Dosis nicht &amp;innerhalb von</translation>
    </message>
    <message>
        <source>Minutes to answer a dose</source>
        <translation>Minuten bis zur Antwort auf eine Dosis</translation>
    </message>
    <message>
        <source>minutes, e-mail:</source>
        <translation>Minuten beantwortet ist, E-Mail an:</translation>
    </message>
    <message>
        <source>Caregiver&apos;s e-mail addresses</source>
        <translation>E-Mail-Adressen des Betreuers</translation>
    </message>
    <message>
        <source>One or more addresses, separated by a semicolon. Leave it empty to tell nobody. The message goes out with the e-mail settings in use.</source>
        <translation>Eine oder mehrere Adressen, durch Semikolon getrennt. Leer lassen, um niemanden zu benachrichtigen. Die Nachricht geht mit den aktuellen E-Mail-Einstellungen hinaus.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmDoseGroup</name>
    <message>
        <source>%1 doses for %2 at %3</source>
        <translation>%1 Dosen für %2 um %3</translation>
    </message>
    <message>
        <source>Vantrel Notification</source>
        <translation>Vantrel Benachrichtigung</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Genommen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Auslassen</translation>
    </message>
    <message>
        <source>Take &amp;All</source>
        <translation>&amp;Alle nehmen</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Less than five minutes are left before the next dose: nothing to snooze to.</source>
        <translation>Bis zur nächsten Dosis bleiben weniger als fünf Minuten: Schlummern ist nicht möglich.</translation>
    </message>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmDosing</name>
    <message>
        <source>Add Medicine Dosing</source>
        <translation>Medikamentendosierung hinzufügen</translation>
    </message>
    <message>
        <source>Dose Time</source>
        <translation>Einnahmezeit</translation>
    </message>
    <message>
        <source>When will you begin taking the medication?</source>
        <translation>Wann beginnen Sie mit der Einnahme?</translation>
    </message>
    <message>
        <source>Today/Already Taking Medicine</source>
        <translation>Heute/Nehme es schon</translation>
    </message>
    <message>
        <source>On the selected date below:</source>
        <translation>Am unten gewählten Datum:</translation>
    </message>
    <message>
        <source>What time of day will you take this dose?</source>
        <translation>Zu welcher Tageszeit nehmen Sie diese Dosis?</translation>
    </message>
    <message>
        <source>Time of the dose</source>
        <translation>Zeit der Dosis</translation>
    </message>
    <message>
        <source>Times of day</source>
        <translation>Tageszeiten</translation>
    </message>
    <message>
        <source>A&amp;dd Time</source>
        <translation>Zeit &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move Time</source>
        <translation>Zeit &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Amount of each dose:</source>
        <translation>&amp;Menge jeder Dosis:</translation>
    </message>
    <message>
        <source>Amount of each dose</source>
        <translation>Menge jeder Dosis</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Dose Repeat</source>
        <translation>Wiederholung der Dosis</translation>
    </message>
    <message>
        <source>How often will you repeat this dose:</source>
        <translation>Wie oft wiederholen Sie diese Dosis:</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every X Days</source>
        <translation>Alle X Tage</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>(2 - 14 days)</source>
        <translation>(2 - 14 Tage)</translation>
    </message>
    <message>
        <source>Days between doses</source>
        <translation>Tage zwischen den Dosen</translation>
    </message>
    <message>
        <source>Dose End</source>
        <translation>Ende der Dosierung</translation>
    </message>
    <message>
        <source>When will you stop taking this dose?:</source>
        <translation>Wann beenden Sie diese Dosierung?:</translation>
    </message>
    <message>
        <source>No Scheduled End Date</source>
        <translation>Kein geplantes Enddatum</translation>
    </message>
    <message>
        <source>Will Stop Dose On:</source>
        <translation>Dosierung endet am:</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>A dosing has at most six times of day.</source>
        <translation>Eine Dosierung hat höchstens sechs Uhrzeiten.</translation>
    </message>
    <message>
        <source>Please choose or type the unit of each dose, such as tablet.</source>
        <translation>Bitte wählen oder geben Sie die Einheit jeder Dosis ein, etwa Tablette.</translation>
    </message>
    <message>
        <source>The dose and notification have been configured.  Click the finish button to add the dose.</source>
        <translation>Dosis und Benachrichtigung sind eingerichtet.  Klicken Sie auf „Fertig“, um die Dosis hinzuzufügen.</translation>
    </message>
    <message>
        <source>The dose and notification have been configured.  Click the finish button to update the record</source>
        <translation>Dosis und Benachrichtigung sind eingerichtet.  Klicken Sie auf „Fertig“, um den Eintrag zu aktualisieren</translation>
    </message>
    <message>
        <source>A dosing of %1 for %2.</source>
        <translation>Eine Dosierung von %1 für %2.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmExportCalendar</name>
    <message>
        <source>Please add a profile first.</source>
        <translation>Bitte legen Sie zuerst ein Profil an.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>Write the appointments and dosing schedules of:</source>
        <translation>Termine und Dosierungspläne schreiben von:</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Nur %1</translation>
    </message>
    <message>
        <source>The whole household</source>
        <translation>Dem ganzen Haushalt</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>1 plan was written to %1.</source>
        <translation>1 Plan wurde in %1 geschrieben.</translation>
    </message>
    <message>
        <source>%1 plans were written to %2.</source>
        <translation>%1 Pläne wurden in %2 geschrieben.</translation>
    </message>
    <message>
        <source>
1 plan without any occurrence was left out.</source>
        <translation>
1 Plan ohne jedes Vorkommen wurde ausgelassen.</translation>
    </message>
    <message>
        <source>
%1 plans without any occurrence were left out.</source>
        <translation>
%1 Pläne ohne jedes Vorkommen wurden ausgelassen.</translation>
    </message>
    <message>
        <source>the calendar</source>
        <translation>den Kalender</translation>
    </message>
    <message>
        <source>Import Calendar</source>
        <translation>Kalender importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported. %2 Nothing was imported.</source>
        <translation>„%1“ kann nicht importiert werden. %2 Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Print Medicine List</source>
        <translation>Medikamentenliste drucken</translation>
    </message>
    <message>
        <source>Medicine list of </source>
        <translation>Medikamentenliste von </translation>
    </message>
    <message>
        <source>PDF files|*.pdf|All files|*.*</source>
        <translation>PDF-Dateien|*.pdf|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The medicine list was written to %1.</source>
        <translation>Die Medikamentenliste wurde in %1 geschrieben.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmFirstProfile</name>
    <message>
        <source>Vantrel Planner Configuration</source>
        <translation>Vantrel Planner Einrichtung</translation>
    </message>
    <message>
        <source>Welcome to Vantrel Planner.</source>
        <translation>Willkommen bei Vantrel Planner.</translation>
    </message>
    <message>
        <source>Please enter your name to create the first profile</source>
        <translation>Bitte geben Sie Ihren Namen ein, um das erste Profil anzulegen</translation>
    </message>
    <message>
        <source>Since Vantrel Planner features the ability to use multiple profiles, please enter your name or the name of the person for the first profile:</source>
        <translation>Da Vantrel Planner mehrere Profile verwalten kann, geben Sie bitte Ihren Namen oder den Namen der Person für das erste Profil ein:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmHelp</name>
    <message>
        <source>Vantrel Planner Help</source>
        <translation>Vantrel Planner Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The help pages cannot be found in &quot;%1&quot;.</source>
        <translation>Die Hilfeseiten wurden in „%1“ nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmHistoryEntry</name>
    <message>
        <source>Taken At</source>
        <translation>Genommen um</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Taken at:</source>
        <translation>Genommen um:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmHouseholdSync</name>
    <message>
        <source>Household Sync</source>
        <translation>Haushaltsabgleich</translation>
    </message>
    <message>
        <source>&amp;Keep the household&apos;s plans in step with a calendar server</source>
        <translation>Die Pläne des Haushalts mit einem Kalenderserver ab&amp;gleichen</translation>
    </message>
    <message>
        <source>Each profile&apos;s plans go to a calendar of its own on the server, &quot;Alice (Vantrel Planner)&quot;, which phones and other computers can show; a change made there comes back here. A plan removed there is kept here until you remove it.</source>
        <translation>Die Pläne jedes Profils gehen in einen eigenen Kalender auf dem Server, „Alice (Vantrel Planner)“, den Telefone und andere Computer zeigen können; eine dort gemachte Änderung kommt hierher zurück. Ein dort entfernter Plan bleibt hier, bis Sie ihn entfernen.</translation>
    </message>
    <message>
        <source>Calendar Server (CalDAV)</source>
        <translation>Kalenderserver (CalDAV)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Server &amp;Address:</source>
        <translation>Server&amp;adresse:</translation>
    </message>
    <message>
        <source>For example https://cal.example.org/ . The address begins with https://; plain http:// is used only for a server on this computer.</source>
        <translation>Zum Beispiel https://cal.example.org/ . Die Adresse beginnt mit https://; einfaches http:// wird nur für einen Server auf diesem Computer verwendet.</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund des Desktops aufbewahrt.</translation>
    </message>
    <message>
        <source>No keyring answers: the password is kept in this user&apos;s private settings file.</source>
        <translation>Kein Schlüsselbund antwortet: Das Passwort wird in der privaten Einstellungsdatei dieses Benutzers aufbewahrt.</translation>
    </message>
    <message>
        <source>&amp;Test Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>Put &amp;reminders on the server</source>
        <translation>E&amp;rinnerungen auf den Server legen</translation>
    </message>
    <message>
        <source>Phones then ring the reminders too. E-mail reminders are never put there: Vantrel Planner sends them itself.</source>
        <translation>Dann klingeln auch Telefone zu den Erinnerungen. E-Mail-Erinnerungen kommen nie dorthin: Vantrel Planner sendet sie selbst.</translation>
    </message>
    <message>
        <source>Doses as &amp;tasks for the next</source>
        <translation>Dosen als Au&amp;fgaben für die nächsten</translation>
    </message>
    <message>
        <source>Days of doses as tasks</source>
        <translation>Tage mit Dosen als Aufgaben</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>A phone&apos;s task list shows each coming dose; a dose ticked off there is taken here.</source>
        <translation>Die Aufgabenliste eines Telefons zeigt jede kommende Dosis; eine dort abgehakte Dosis gilt hier als genommen.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connected: 1 calendar found</source>
        <translation>Verbunden: 1 Kalender gefunden</translation>
    </message>
    <message>
        <source>Connected: %1 calendars found</source>
        <translation>Verbunden: %1 Kalender gefunden</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmImportResult</name>
    <message>
        <source>Import Calendar</source>
        <translation>Kalender importieren</translation>
    </message>
    <message>
        <source>1 plan was imported</source>
        <translation>1 Plan wurde importiert</translation>
    </message>
    <message>
        <source>%1 plans were imported</source>
        <translation>%1 Pläne wurden importiert</translation>
    </message>
    <message>
        <source> into the schedule of %1.</source>
        <translation> in den Zeitplan von %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n plan(s) already in the schedule were updated.</source>
        <translation>
            <numerusform>%n Plan, der schon im Zeitplan war, wurde aktualisiert.</numerusform>
            <numerusform>%n Pläne, die schon im Zeitplan waren, wurden aktualisiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>
Added to the profile: %1 doctor(s), %2 medicine(s).</source>
        <translation>
Zum Profil hinzugefügt: %1 Arzt/Ärzte, %2 Medikament(e).</translation>
    </message>
    <message numerus="yes">
        <source>The import was cancelled: %n event(s) were left as they were in the file.</source>
        <translation>
            <numerusform>Der Import wurde abgebrochen: %n Termin blieb, wie er in der Datei war.</numerusform>
            <numerusform>Der Import wurde abgebrochen: %n Termine blieben, wie sie in der Datei waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Events not imported</source>
        <translation>Nicht importierte Termine</translation>
    </message>
    <message>
        <source>These events were not imported:</source>
        <translation>Diese Termine wurden nicht importiert:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Why it was not imported</source>
        <translation>Warum er nicht importiert wurde</translation>
    </message>
    <message>
        <source>(no summary)</source>
        <translation>(keine Zusammenfassung)</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmLogDose</name>
    <message>
        <source>Log a Dose</source>
        <translation>Dosis eintragen</translation>
    </message>
    <message>
        <source>&amp;Person:</source>
        <translation>&amp;Person:</translation>
    </message>
    <message>
        <source>&amp;Medicine:</source>
        <translation>&amp;Medikament:</translation>
    </message>
    <message>
        <source>Taken &amp;at:</source>
        <translation>Genommen &amp;um:</translation>
    </message>
    <message>
        <source>%1 (as needed)</source>
        <translation>%1 (bei Bedarf)</translation>
    </message>
    <message>
        <source>Please choose the medicine that was taken.</source>
        <translation>Bitte wählen Sie das Medikament, das genommen wurde.</translation>
    </message>
    <message>
        <source>A dose cannot be logged for a time still to come.</source>
        <translation>Für eine Zeit, die noch kommt, kann keine Dosis eingetragen werden.</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmMain</name>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Doctors</source>
        <translation>Ärzte</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The calendar server refused the user name or password. Check them in Options, Household Sync.</source>
        <translation>Der Kalenderserver hat den Benutzernamen oder das Passwort abgelehnt. Prüfen Sie sie unter Optionen, Haushaltsabgleich.</translation>
    </message>
    <message>
        <source>Sync: in step at %1</source>
        <translation>Abgleich: aktuell um %1</translation>
    </message>
    <message>
        <source>Sync: %1 (since %2)</source>
        <translation>Abgleich: %1 (seit %2)</translation>
    </message>
    <message>
        <source>; 1 event on the server left as it is</source>
        <translation>; 1 Termin auf dem Server bleibt, wie er ist</translation>
    </message>
    <message>
        <source>; %1 events on the server left as they are</source>
        <translation>; %1 Termine auf dem Server bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>; 1 plan removed on the server kept here (see Options, Sync Window)</source>
        <translation>; 1 auf dem Server entfernter Plan bleibt hier (siehe Optionen, Abgleichfenster)</translation>
    </message>
    <message>
        <source>; %1 plans removed on the server kept here (see Options, Sync Window)</source>
        <translation>; %1 auf dem Server entfernte Pläne bleiben hier (siehe Optionen, Abgleichfenster)</translation>
    </message>
    <message>
        <source>Sync: not yet run</source>
        <translation>Abgleich: noch nicht gelaufen</translation>
    </message>
    <message>
        <source>Sync is off: see Options, Household Sync.</source>
        <translation>Der Abgleich ist aus: siehe Optionen, Haushaltsabgleich.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The settings could not be saved. Exit Vantrel Planner anyway?</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Vantrel Planner trotzdem beenden?</translation>
    </message>
    <message>
        <source>Sync at %1: 1 change not taken by the server (see Options, Sync Window)</source>
        <translation>Abgleich um %1: 1 Änderung vom Server nicht angenommen (siehe Optionen, Abgleichsfenster)</translation>
    </message>
    <message numerus="yes">
        <source>Sync at %1: %n changes not taken by the server (see Options, Sync Window)</source>
        <translation>
            <numerusform>Abgleich um %1: %n Änderung vom Server nicht angenommen (siehe Optionen, Abgleichsfenster)</numerusform>
            <numerusform>Abgleich um %1: %n Änderungen vom Server nicht angenommen (siehe Optionen, Abgleichsfenster)</numerusform>
        </translation>
    </message>
    <message>
        <source>A plan was removed on another device. It is still reminded here until you keep it or remove it in Options, Sync Window.</source>
        <translation>Ein Plan wurde auf einem anderen Gerät entfernt. Er wird hier weiter erinnert, bis Sie ihn in Optionen, Abgleichsfenster behalten oder entfernen.</translation>
    </message>
    <message numerus="yes">
        <source>%n plans were removed on another device. They are still reminded here until you keep or remove them in Options, Sync Window.</source>
        <translation>
            <numerusform>%n Plan wurde auf einem anderen Gerät entfernt. Er wird hier weiter erinnert, bis Sie ihn in Optionen, Abgleichsfenster behalten oder entfernen.</numerusform>
            <numerusform>%n Pläne wurden auf einem anderen Gerät entfernt. Sie werden hier weiter erinnert, bis Sie sie in Optionen, Abgleichsfenster behalten oder entfernen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmMedicine</name>
    <message>
        <source>Add Medicine</source>
        <translation>Medikament hinzufügen</translation>
    </message>
    <message>
        <source>Edit Medicine</source>
        <translation>Medikament bearbeiten</translation>
    </message>
    <message>
        <source>Select Medicine From Another Profile</source>
        <translation>Medikament aus einem anderen Profil wählen</translation>
    </message>
    <message>
        <source>Add New Medicine</source>
        <translation>Neues Medikament hinzufügen</translation>
    </message>
    <message>
        <source>Medicine Information</source>
        <translation>Angaben zum Medikament</translation>
    </message>
    <message>
        <source>Prescription #:</source>
        <translation>Rezept-Nr.:</translation>
    </message>
    <message>
        <source>Active Ingredient: </source>
        <translation>Wirkstoff: </translation>
    </message>
    <message>
        <source>Side Effects:</source>
        <translation>Nebenwirkungen:</translation>
    </message>
    <message>
        <source>Warnings:</source>
        <translation>Warnhinweise:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Pills on Hand</source>
        <translation>Vorrat</translation>
    </message>
    <message>
        <source>Pills on hand:</source>
        <translation>Tabletten vorrätig:</translation>
    </message>
    <message>
        <source>Pills per dose:</source>
        <translation>Tabletten je Dosis:</translation>
    </message>
    <message>
        <source>Warn when fewer than</source>
        <translation>Warnen bei weniger als</translation>
    </message>
    <message>
        <source>days left</source>
        <translation>verbleibenden Tagen</translation>
    </message>
    <message>
        <source>As Needed</source>
        <translation>Bei Bedarf</translation>
    </message>
    <message>
        <source>Taken only &amp;when needed</source>
        <translation>Nur bei &amp;Bedarf genommen</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>keine Grenze</translation>
    </message>
    <message>
        <source>At most doses a day</source>
        <translation>Höchstens Dosen am Tag</translation>
    </message>
    <message>
        <source>At least hours between doses</source>
        <translation>Mindestens Stunden zwischen den Dosen</translation>
    </message>
    <message>
        <source>At m&amp;ost</source>
        <translation>&amp;Höchstens</translation>
    </message>
    <message>
        <source>At &amp;least</source>
        <translation>&amp;Mindestens</translation>
    </message>
    <message>
        <source>doses a day</source>
        <translation>Dosen am Tag</translation>
    </message>
    <message>
        <source>hours between doses</source>
        <translation>Stunden zwischen den Dosen</translation>
    </message>
    <message>
        <source>Warning: Medicine name is required</source>
        <translation>Warnung: Der Name des Medikaments ist erforderlich</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmMissedReminders</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Versäumte Erinnerungen</translation>
    </message>
    <message>
        <source>These reminders came due while the computer was asleep:</source>
        <translation>Diese Erinnerungen wurden fällig, während der Computer schlief:</translation>
    </message>
    <message>
        <source>These reminders came due while Vantrel Planner was not running:</source>
        <translation>Diese Erinnerungen wurden fällig, während Vantrel Planner nicht lief:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Versäumte Erinnerungen</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Medicine / Doctor</source>
        <translation>Medikament / Arzt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Taken at</source>
        <translation>Genommen um</translation>
    </message>
    <message>
        <source>%1 (due)</source>
        <translation>%1 (fällig)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Genommen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
</context>
<context>
    <name>vantrel::TfrmSync</name>
    <message>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>&amp;Waiting for you:</source>
        <translation>&amp;Wartet auf Sie:</translation>
    </message>
    <message>
        <source>Events waiting for you</source>
        <translation>Termine, die auf Sie warten</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was geschah</translation>
    </message>
    <message>
        <source>A plan removed on the server is kept here, and reminded, until you remove it here or send it back. An event that Vantrel Planner cannot repeat as written is left as it is, here and on the server.</source>
        <translation>Ein auf dem Server entfernter Plan bleibt hier und erinnert weiter, bis Sie ihn hier entfernen oder zurücksenden. Ein Termin, den Vantrel Planner nicht so wiederholen kann, wie er geschrieben ist, bleibt, wie er ist, hier und auf dem Server.</translation>
    </message>
    <message>
        <source>&amp;Remove Plan</source>
        <translation>Plan &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep and Send Back</source>
        <translation>&amp;Behalten und zurücksenden</translation>
    </message>
    <message>
        <source>Recent &amp;changes:</source>
        <translation>Letzte Ä&amp;nderungen:</translation>
    </message>
    <message>
        <source>Recent changes</source>
        <translation>Letzte Änderungen</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Jetzt &amp;abgleichen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Removed on the server; kept here</source>
        <translation>Auf dem Server entfernt; hier behalten</translation>
    </message>
    <message>
        <source>Left as it is: %1</source>
        <translation>Bleibt, wie er ist: %1</translation>
    </message>
    <message>
        <source>Nothing was replaced or removed by the recent syncs.</source>
        <translation>Die letzten Abgleiche haben nichts ersetzt oder entfernt.</translation>
    </message>
    <message>
        <source>Remove %1 here too? Its reminders stop; its history stays.</source>
        <translation>%1 auch hier entfernen? Seine Erinnerungen enden; sein Verlauf bleibt.</translation>
    </message>
</context>
<context>
    <name>vantrel::Tfrmemail</name>
    <message>
        <source>email Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>email Method</source>
        <translation>E-Mail-Methode</translation>
    </message>
    <message>
        <source>Use SMTP connection</source>
        <translation>SMTP-Verbindung verwenden</translation>
    </message>
    <message>
        <source>Use MAPI connection</source>
        <translation>MAPI-Verbindung verwenden</translation>
    </message>
    <message>
        <source>Allows Vantrel Planner to send email or page directly.</source>
        <translation>Erlaubt Vantrel Planner, E-Mails oder Nachrichten direkt zu senden.</translation>
    </message>
    <message>
        <source>Mail Server (SMTP)</source>
        <translation>Mailserver (SMTP)</translation>
    </message>
    <message>
        <source>SMTP Server Name:</source>
        <translation>Name des SMTP-Servers:</translation>
    </message>
    <message>
        <source>Reply-To Address:</source>
        <translation>Antwortadresse:</translation>
    </message>
    <message>
        <source>If your SMTP server requires a login, enter your username and password below:</source>
        <translation>Wenn Ihr SMTP-Server eine Anmeldung verlangt, geben Sie unten Benutzername und Passwort ein:</translation>
    </message>
    <message>
        <source>SMTP User Name:</source>
        <translation>SMTP-Benutzername:</translation>
    </message>
    <message>
        <source>SMTP Password:</source>
        <translation>SMTP-Passwort:</translation>
    </message>
    <message>
        <source>MAPI Settings</source>
        <translation>MAPI-Einstellungen</translation>
    </message>
    <message>
        <source>Please enter the SMTP server</source>
        <translation>Bitte geben Sie den SMTP-Server ein</translation>
    </message>
    <message>
        <source>Sends message via a MAPI-compliant email program such as Outlook or Outlook Express.</source>
        <translation>Sendet Nachrichten über ein MAPI-fähiges E-Mail-Programm wie Outlook oder Outlook Express.</translation>
    </message>
    <message>
        <source>Please enter the name of your SMTP server.  You can find this setting by either checking your email program or by contacting your Internet provider.</source>
        <translation>Bitte geben Sie den Namen Ihres SMTP-Servers ein.  Sie finden ihn in Ihrem E-Mail-Programm oder bei Ihrem Internetanbieter.</translation>
    </message>
    <message>
        <source>Enter your email address which you would like use as the default reply-to address.</source>
        <translation>Geben Sie die E-Mail-Adresse ein, die als Antwortadresse dienen soll.</translation>
    </message>
</context>
<context>
    <name>vantrel::TimeBox</name>
    <message>
        <source>&quot;%1&quot; is not a time. Type a time such as 9:30 AM.</source>
        <translation>„%1“ ist keine Uhrzeit. Geben Sie eine Zeit wie 9:30 ein.</translation>
    </message>
</context>
<context>
    <name>vantrel::TrayIcon</name>
    <message>
        <source>&amp;View Vantrel Planner Window</source>
        <translation>Vantrel Planner-Fenster &amp;anzeigen</translation>
    </message>
    <message>
        <source>Dismiss All Reminders</source>
        <translation>Alle Erinnerungen schließen</translation>
    </message>
    <message>
        <source>&amp;Sync Now</source>
        <translation>Jetzt &amp;abgleichen</translation>
    </message>
    <message>
        <source>&amp;Log a Dose...</source>
        <translation>Dosis &amp;eintragen...</translation>
    </message>
    <message>
        <source>E&amp;xit Vantrel Planner</source>
        <translation>Vantrel Planner &amp;beenden</translation>
    </message>
    <message>
        <source>1 reminder was missed while %1 was not running.</source>
        <translation>1 Erinnerung wurde versäumt, während %1 nicht lief.</translation>
    </message>
    <message>
        <source>%1 reminders were missed while %2 was not running.</source>
        <translation>%1 Erinnerungen wurden versäumt, während %2 nicht lief.</translation>
    </message>
    <message>
        <source>1 missed reminder</source>
        <translation>1 versäumte Erinnerung</translation>
    </message>
    <message>
        <source>%1 missed reminders</source>
        <translation>%1 versäumte Erinnerungen</translation>
    </message>
</context>
<context>
    <name>vantrel::WakeController</name>
    <message>
        <source>The computer cannot be woken for reminders: %1.</source>
        <translation>Der Computer kann für Erinnerungen nicht geweckt werden: %1.</translation>
    </message>
    <message>
        <source>Error creating thread.</source>
        <translation>Fehler beim Erstellen des Threads.</translation>
    </message>
</context>
<context>
    <name>vantrel::WindowKeys</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>vantrel::caldav</name>
    <message>
        <source>The server&apos;s answer is no WebDAV answer (%1).</source>
        <translation>Die Antwort des Servers ist keine WebDAV-Antwort (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no server address.</source>
        <translation>„%1“ ist keine Serveradresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no https address.</source>
        <translation>„%1“ ist keine https-Adresse.</translation>
    </message>
    <message>
        <source>The calendar server cannot be reached: %1.</source>
        <translation>Der Kalenderserver ist nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>No calendar server answers at this address (%1).</source>
        <translation>Unter dieser Adresse antwortet kein Kalenderserver (%1).</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, which is not used.</source>
        <translation>Der Server hat die Anfrage an %1 weitergeleitet; das wird nicht verwendet.</translation>
    </message>
    <message>
        <source>The server sends its requests round in circles.</source>
        <translation>Der Server leitet seine Anfragen im Kreis.</translation>
    </message>
    <message>
        <source>No calendar server answers at this address.</source>
        <translation>Unter dieser Adresse antwortet kein Kalenderserver.</translation>
    </message>
    <message>
        <source>The server names no place for this user&apos;s calendars.</source>
        <translation>Der Server nennt keinen Ort für die Kalender dieses Benutzers.</translation>
    </message>
    <message>
        <source>The server does not list the calendars (%1).</source>
        <translation>Der Server listet die Kalender nicht auf (%1).</translation>
    </message>
    <message>
        <source>The server would not make the calendar &quot;%1&quot; (%2).</source>
        <translation>Der Server wollte den Kalender „%1“ nicht anlegen (%2).</translation>
    </message>
    <message>
        <source>The server did not list the calendar (%1).</source>
        <translation>Der Server hat den Kalender nicht aufgelistet (%1).</translation>
    </message>
    <message>
        <source>The server listed %1 without its ETag.</source>
        <translation>Der Server hat %1 ohne sein ETag aufgelistet.</translation>
    </message>
    <message>
        <source>Nothing was sent to %1: the object was empty.</source>
        <translation>An %1 wurde nichts gesendet: das Objekt war leer.</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Der Abgleich wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer from %1 is too large (%2).</source>
        <translation>Die Antwort des Servers von %1 ist zu groß (%2).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted on this computer (%2). Nothing was sent to it.</source>
        <translation>Dem Zertifikat von %1 wird auf diesem Computer nicht vertraut (%2). Es wurde nichts dorthin gesendet.</translation>
    </message>
    <message>
        <source>The address must begin with https://: a password is never sent unencrypted to another computer.</source>
        <translation>Die Adresse muss mit https:// beginnen: ein Passwort wird nie unverschlüsselt an einen anderen Computer gesendet.</translation>
    </message>
    <message>
        <source>The calendar %1 is no longer on the server. Choose OK in Options, Household Sync (or run --sync-account again) to make it again; the plans here are all kept.</source>
        <translation>Der Kalender %1 ist nicht mehr auf dem Server. Wählen Sie OK in Optionen, Haushalt-Abgleich (oder führen Sie --sync-account erneut aus), um ihn neu anzulegen; die Pläne hier bleiben alle erhalten.</translation>
    </message>
</context>
<context>
    <name>vantrel::commandtasks</name>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Es gibt kein Profil namens „%1“.</translation>
    </message>
    <message>
        <source>the calendar</source>
        <translation>den Kalender</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The medicine list of %1 was written to %2.</source>
        <translation>Die Medikamentenliste von %1 wurde in %2 geschrieben.</translation>
    </message>
    <message>
        <source>No calendar server is set up: run --sync-account first.</source>
        <translation>Es ist kein Kalenderserver eingerichtet: führen Sie zuerst --sync-account aus.</translation>
    </message>
    <message>
        <source>No profile has a calendar: run --sync-account first.</source>
        <translation>Kein Profil hat einen Kalender: führen Sie zuerst --sync-account aus.</translation>
    </message>
    <message>
        <source>%1: %2 sent, %3 taken.</source>
        <translation>%1: %2 gesendet, %3 übernommen.</translation>
    </message>
    <message>
        <source>  dose tasks: %1 sent, %2 read.</source>
        <translation>  Dosisaufgaben: %1 gesendet, %2 gelesen.</translation>
    </message>
    <message>
        <source>  left out: </source>
        <translation>  ausgelassen: </translation>
    </message>
    <message>
        <source>  not sent: %1</source>
        <translation>  nicht gesendet: %1</translation>
    </message>
    <message>
        <source>%1, still left out: %2</source>
        <translation>%1, weiterhin ausgelassen: %2</translation>
    </message>
</context>
<context>
    <name>vantrel::database</name>
    <message>
        <source>The table file &quot;%1&quot; cannot be used: %2. The file has been left as it is.</source>
        <translation>Die Tabellendatei „%1“ kann nicht verwendet werden: %2. Die Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>sie ist keine Datei</translation>
    </message>
    <message>
        <source>it cannot be read and written</source>
        <translation>sie kann nicht gelesen und geschrieben werden</translation>
    </message>
    <message>
        <source>it is not a table file</source>
        <translation>sie ist keine Tabellendatei</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>sie ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it holds no table &quot;%1&quot;</source>
        <translation>sie enthält keine Tabelle „%1“</translation>
    </message>
    <message>
        <source>its table has no field %1</source>
        <translation>ihre Tabelle hat kein Feld %1</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is a file, not a folder; the tables cannot be kept there.</source>
        <translation>Der Datenordner „%1“ ist eine Datei, kein Ordner; die Tabellen können dort nicht liegen.</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; does not exist and cannot be created.</source>
        <translation>Der Datenordner „%1“ existiert nicht und kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The data folder &quot;%1&quot; is read-only; the tables cannot be written there.</source>
        <translation>Der Datenordner „%1“ ist schreibgeschützt; die Tabellen können dort nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>its last write, cut short, could not be rolled back (%1)</source>
        <translation>ihr letzter, abgebrochener Schreibvorgang konnte nicht zurückgenommen werden (%1)</translation>
    </message>
    <message>
        <source>a copy of it cannot be kept before its upgrade (&quot;%1&quot;)</source>
        <translation>vor ihrer Aktualisierung kann keine Kopie von ihr angelegt werden („%1“)</translation>
    </message>
    <message>
        <source>Cannot begin a transaction</source>
        <translation>Eine Transaktion kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>Cannot save the changes</source>
        <translation>Die Änderungen können nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>vantrel::dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error starting player program.</source>
        <translation>Fehler beim Starten des Wiedergabeprogramms.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantrel::dosetasks</name>
    <message>
        <source>Two tasks on the server are the dose %1; the one first seen is used.</source>
        <translation>Zwei Aufgaben auf dem Server sind die Dosis %1; die zuerst gesehene wird verwendet.</translation>
    </message>
    <message>
        <source>%1 of %2: its task was moved on the server; the dose&apos;s time is not changed.</source>
        <translation>%1 von %2: seine Aufgabe wurde auf dem Server verschoben; die Zeit der Dosis bleibt.</translation>
    </message>
    <message>
        <source>The server did not take the task %1 (%2).</source>
        <translation>Der Server hat die Aufgabe %1 nicht angenommen (%2).</translation>
    </message>
    <message>
        <source>The server did not remove the task %1 (%2).</source>
        <translation>Der Server hat die Aufgabe %1 nicht entfernt (%2).</translation>
    </message>
    <message>
        <source>%1 of %2: the other device said it was answered at a time that cannot be (%3); it is logged as answered when it was read.</source>
        <translation>%1 von %2: Das andere Gerät gab eine Antwortzeit an, die nicht sein kann (%3); sie wird als zum Zeitpunkt des Lesens beantwortet eingetragen.</translation>
    </message>
    <message>
        <source>%1 of %2 was answered here and on another device; the earlier answer, from the other device, stands.</source>
        <translation>%1 von %2 wurde hier und auf einem anderen Gerät beantwortet; die frühere Antwort, vom anderen Gerät, gilt.</translation>
    </message>
    <message>
        <source>%1 of %2 was answered here and on another device; the earlier answer, given here, stands.</source>
        <translation>%1 von %2 wurde hier und auf einem anderen Gerät beantwortet; die frühere Antwort, hier gegeben, gilt.</translation>
    </message>
    <message>
        <source>The doses&apos; tasks: the calendar takes no tasks (%1), so the doses are not put on the server as tasks</source>
        <translation>Die Aufgaben der Dosen: Der Kalender nimmt keine Aufgaben an (%1), daher werden die Dosen nicht als Aufgaben auf den Server gestellt</translation>
    </message>
</context>
<context>
    <name>vantrel::httpcurl</name>
    <message>
        <source>the network library cannot start</source>
        <translation>die Netzwerkbibliothek startet nicht</translation>
    </message>
    <message>
        <source>the server&apos;s answer is larger than %1 MB</source>
        <translation>die Antwort des Servers ist größer als %1 MB</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>keine Antwort innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>the request was given up</source>
        <translation>die Anfrage wurde aufgegeben</translation>
    </message>
</context>
<context>
    <name>vantrel::medicinelist</name>
    <message>
        <source>Doctors</source>
        <translation>Ärzte</translation>
    </message>
    <message>
        <source>No doctors.</source>
        <translation>Keine Ärzte.</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>No medicines.</source>
        <translation>Keine Medikamente.</translation>
    </message>
    <message>
        <source>, no prescription number</source>
        <translation>, keine Rezeptnummer</translation>
    </message>
    <message>
        <source>No dosing</source>
        <translation>Keine Dosierung</translation>
    </message>
    <message>
        <source>On hand: </source>
        <translation>Vorrat: </translation>
    </message>
    <message>
        <source>Appointments in the next %1 days</source>
        <translation>Termine in den nächsten %1 Tagen</translation>
    </message>
    <message>
        <source>No appointments.</source>
        <translation>Keine Termine.</translation>
    </message>
    <message>
        <source>A doctor no longer listed</source>
        <translation>Ein nicht mehr aufgeführter Arzt</translation>
    </message>
    <message>
        <source>Doses taken in the last %1 days</source>
        <translation>Genommene Dosen in den letzten %1 Tagen</translation>
    </message>
    <message>
        <source>No doses came due.</source>
        <translation>Keine Dosen waren fällig.</translation>
    </message>
    <message>
        <source>Printed on </source>
        <translation>Gedruckt am </translation>
    </message>
    <message>
        <source>Medicine list of </source>
        <translation>Medikamentenliste von </translation>
    </message>
</context>
<context>
    <name>vantrel::occurrences</name>
    <message>
        <source>its start is not a date between 1900 and 9999</source>
        <translation>sein Beginn ist kein Datum zwischen 1900 und 9999</translation>
    </message>
    <message>
        <source>its end is not a date between 1900 and 9999</source>
        <translation>sein Ende ist kein Datum zwischen 1900 und 9999</translation>
    </message>
    <message>
        <source>its reminder comes %1 minutes before it</source>
        <translation>seine Erinnerung kommt %1 Minuten vor ihm</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>No dose: its times cannot be used</source>
        <translation>Keine Dosis: ihre Zeiten sind unbrauchbar</translation>
    </message>
    <message>
        <source>Once on </source>
        <translation>Einmal am </translation>
    </message>
    <message>
        <source>Once on %1 at %2</source>
        <translation>Einmal am %1 um %2</translation>
    </message>
    <message>
        <source>%1 at %2, from %3</source>
        <translation>%1 um %2, ab %3</translation>
    </message>
</context>
<context>
    <name>vantrel::pills</name>
    <message>
        <source>%1 (%2 days)</source>
        <translation>%1 (%2 Tage)</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3.</source>
        <translation>%1 muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <source>Pills on hand</source>
        <translation>Tabletten vorrätig</translation>
    </message>
    <message>
        <source>Pills per dose</source>
        <translation>Tabletten je Dosis</translation>
    </message>
    <message>
        <source>The days of warning</source>
        <translation>Die Tage der Warnung</translation>
    </message>
</context>
<context>
    <name>vantrel::planrules</name>
    <message>
        <source>Invalid number of minutes</source>
        <translation>Ungültige Anzahl Minuten</translation>
    </message>
    <message>
        <source>Number of minutes should be between 1 and 60</source>
        <translation>Die Anzahl Minuten sollte zwischen 1 und 60 liegen</translation>
    </message>
    <message>
        <source>The pop-up text is too long: it may hold at most %1 characters.</source>
        <translation>Der Popup-Text ist zu lang: er darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Please select an audio file to play</source>
        <translation>Bitte wählen Sie eine Tondatei zum Abspielen</translation>
    </message>
    <message>
        <source>Please enter a from address</source>
        <translation>Bitte geben Sie eine Absenderadresse ein</translation>
    </message>
    <message>
        <source>Please enter an address to send the message to</source>
        <translation>Bitte geben Sie eine Adresse ein, an die die Nachricht geht</translation>
    </message>
    <message>
        <source>Please enter a message</source>
        <translation>Bitte geben Sie eine Nachricht ein</translation>
    </message>
    <message>
        <source>The From, To and Subject boxes may hold at most %1 characters each.</source>
        <translation>Die Felder Von, An und Betreff dürfen je höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The message text is too long: it may hold at most %1 characters.</source>
        <translation>Der Nachrichtentext ist zu lang: er darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The From, To and Subject boxes may not hold a line break</source>
        <translation>Die Felder Von, An und Betreff dürfen keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <source>Invalid number of days</source>
        <translation>Ungültige Anzahl Tage</translation>
    </message>
    <message>
        <source>Number of days must be between 2 and 14</source>
        <translation>Die Anzahl Tage muss zwischen 2 und 14 liegen</translation>
    </message>
    <message>
        <source>Please select at least one day.</source>
        <translation>Bitte wählen Sie mindestens einen Tag.</translation>
    </message>
</context>
<context>
    <name>vantrel::plans::History</name>
    <message>
        <source> (another device)</source>
        <translation> (anderes Gerät)</translation>
    </message>
    <message>
        <source>Taken (as needed)</source>
        <translation>Genommen (bei Bedarf)</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Genommen</translation>
    </message>
    <message>
        <source>Attended</source>
        <translation>Wahrgenommen</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Geschlummert</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Nicht bestätigt</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Nicht beantwortet</translation>
    </message>
    <message>
        <source>in the last %1 days</source>
        <translation>in den letzten %1 Tagen</translation>
    </message>
    <message>
        <source>in all</source>
        <translation>insgesamt</translation>
    </message>
    <message>
        <source>%1: %2 of %3 dose taken (%4%) %5</source>
        <translation>%1: %2 von %3 Dosis genommen (%4%) %5</translation>
    </message>
    <message>
        <source>%1: %2 of %3 doses taken (%4%) %5</source>
        <translation>%1: %2 von %3 Dosen genommen (%4%) %5</translation>
    </message>
</context>
<context>
    <name>vantrel::printedlist</name>
    <message>
        <source>Vantrel Planner: medicine list of </source>
        <translation>Vantrel Planner: Medikamentenliste von </translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Medicine list of </source>
        <translation>Medikamentenliste von </translation>
    </message>
    <message>
        <source>the medicine list</source>
        <translation>die Medikamentenliste</translation>
    </message>
</context>
<context>
    <name>vantrel::profilesync</name>
    <message>
        <source>The server did not give %1 (%2).</source>
        <translation>Der Server hat %1 nicht geliefert (%2).</translation>
    </message>
    <message>
        <source>it holds %1 events</source>
        <translation>sie enthält %1 Termine</translation>
    </message>
    <message>
        <source>%1 was changed here and on the server; the later change, made here, was kept.</source>
        <translation>%1 wurde hier und auf dem Server geändert; die spätere Änderung, die hier gemacht wurde, bleibt.</translation>
    </message>
    <message>
        <source>The profile was removed during the sync.</source>
        <translation>Das Profil wurde während des Abgleichs entfernt.</translation>
    </message>
    <message>
        <source>%1 was removed on the server; it is kept here until you remove it.</source>
        <translation>%1 wurde auf dem Server entfernt; es bleibt hier, bis Sie es entfernen.</translation>
    </message>
    <message>
        <source>The server did not take %1 (%2).</source>
        <translation>Der Server hat %1 nicht angenommen (%2).</translation>
    </message>
    <message>
        <source>A plan removed here (%1) was changed on the server meanwhile; it was taken back.</source>
        <translation>Ein hier entfernter Plan (%1) wurde inzwischen auf dem Server geändert; er wurde zurückgeholt.</translation>
    </message>
    <message>
        <source>The server did not remove %1 (%2).</source>
        <translation>Der Server hat %1 nicht entfernt (%2).</translation>
    </message>
    <message>
        <source>%1&apos;s doses: %2 (%3)</source>
        <translation>Dosen von %1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: it is too large to be read</source>
        <translation>%1: es ist zu groß, um gelesen zu werden</translation>
    </message>
    <message>
        <source>a line of it is longer than 64 KB</source>
        <translation>eine Zeile darin ist länger als 64 KB</translation>
    </message>
    <message>
        <source>%1: another object on the server has the same UID (%2); that one is kept</source>
        <translation>%1: Ein anderes Objekt auf dem Server hat dieselbe UID (%2); jenes wird behalten</translation>
    </message>
    <message>
        <source>%1 was changed here and on the server; the later change, made on the server, was kept.</source>
        <translation>%1 wurde hier und auf dem Server geändert; die spätere Änderung, auf dem Server gemacht, wurde behalten.</translation>
    </message>
    <message>
        <source>%1: it changed on the server again while it was sent; it is sent at the next sync</source>
        <translation>%1: Es wurde auf dem Server erneut geändert, während es gesendet wurde; es wird beim nächsten Abgleich gesendet</translation>
    </message>
</context>
<context>
    <name>vantrel::recipients</name>
    <message>
        <source>The recipient &quot;%1&quot; in the To box is no e-mail address or name.</source>
        <translation>Der Empfänger „%1“ im Feld „An“ ist keine E-Mail-Adresse und kein Name.</translation>
    </message>
    <message>
        <source>The addresses must stand on one line.</source>
        <translation>Die Adressen müssen in einer Zeile stehen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no e-mail address that mail can reach.</source>
        <translation>„%1“ ist keine E-Mail-Adresse, die eine Nachricht erreichen kann.</translation>
    </message>
</context>
<context>
    <name>vantrel::startup</name>
    <message>
        <source>The settings file &quot;%1&quot; is damaged (%2).
A copy was kept as &quot;%3&quot;; settings that could not be read have their default values.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt (%2).
Eine Kopie wurde als „%3“ aufbewahrt; Einstellungen, die nicht gelesen werden konnten, haben ihre Standardwerte.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read. It is left as it is, the default settings are used, and nothing is saved to it until the program is started again.</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden. Sie bleibt, wie sie ist, die Standardeinstellungen werden verwendet, und bis zum nächsten Start wird nichts in ihr gespeichert.</translation>
    </message>
    <message>
        <source>%1 in the settings file &quot;%2&quot;. It and the general settings after it have their default values; a copy of the file was kept as &quot;%3&quot;.</source>
        <translation>%1 in der Einstellungsdatei „%2“. Diese und die folgenden allgemeinen Einstellungen haben ihre Standardwerte; eine Kopie der Datei wurde als „%3“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Vantrel Planner is running on the tables in &quot;%1&quot;. Use its File menu, or end it and try again.</source>
        <translation>Vantrel Planner läuft mit den Tabellen in „%1“. Verwenden Sie sein Menü „Datei“, oder beenden Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Vantrel Planner is already running on the tables in &quot;%1&quot; (process %2), perhaps in another session. This start ends and leaves them to it.</source>
        <translation>Vantrel Planner läuft bereits mit den Tabellen in „%1“ (Prozess %2), vielleicht in einer anderen Sitzung. Dieser Start endet und überlässt sie ihm.</translation>
    </message>
    <message>
        <source>Vantrel Planner is already running in this session, but it does not answer. Close it (or end it in the system monitor), then start Vantrel Planner again.</source>
        <translation>Vantrel Planner läuft in dieser Sitzung bereits, antwortet aber nicht. Schließen Sie ihn (oder beenden Sie ihn in der Systemüberwachung) und starten Sie Vantrel Planner dann erneut.</translation>
    </message>
</context>
</TS>
