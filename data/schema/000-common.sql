-- Static game data, shipped as "Images/Data/VULDSqlite.db".
-- The files of this folder run in name order: this header first, then one file per table group with its
-- tables and sample rows. Columns are declared TEXT and every cell is stored as text: the record readers
-- parse the text of each cell themselves.
PRAGMA encoding = 'UTF-8';
PRAGMA user_version = 1;
