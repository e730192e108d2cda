-- Areas: cells a skill or card affects, relative to an origin, as side 0 sees them.
-- Area_type 0: rectangles of (x1, x2, y1, y2) in the parameters; 1: points of (x, y).
-- Area_cellNum counts the filled cells of the row, id, type and description included.
CREATE TABLE Area (
  Area_ID TEXT,
  Area_type TEXT,
  Area_desc TEXT,
  Area_param1 TEXT,
  Area_param2 TEXT,
  Area_param3 TEXT,
  Area_param4 TEXT,
  Area_param5 TEXT,
  Area_param6 TEXT,
  Area_param7 TEXT,
  Area_param8 TEXT,
  Area_param9 TEXT,
  Area_param10 TEXT,
  Area_param11 TEXT,
  Area_param12 TEXT,
  Area_cellNum TEXT
);
INSERT INTO Area VALUES ('1', '0', 'Sample: one cell ahead', '1', '1', '0', '0', '', '', '', '', '', '', '', '', '7');
INSERT INTO Area VALUES ('2', '1', 'Sample: two cells', '1', '0', '2', '1', '', '', '', '', '', '', '', '', '7');
