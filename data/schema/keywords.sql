-- Banned words: up to 21 per row, one per column; empty cells hold no word.
CREATE TABLE keywords (
  keywords_param1 TEXT,
  keywords_param2 TEXT,
  keywords_param3 TEXT,
  keywords_param4 TEXT,
  keywords_param5 TEXT,
  keywords_param6 TEXT,
  keywords_param7 TEXT,
  keywords_param8 TEXT,
  keywords_param9 TEXT,
  keywords_param10 TEXT,
  keywords_param11 TEXT,
  keywords_param12 TEXT,
  keywords_param13 TEXT,
  keywords_param14 TEXT,
  keywords_param15 TEXT,
  keywords_param16 TEXT,
  keywords_param17 TEXT,
  keywords_param18 TEXT,
  keywords_param19 TEXT,
  keywords_param20 TEXT,
  keywords_param21 TEXT
);
INSERT INTO keywords VALUES ('samplebannedword', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '');
