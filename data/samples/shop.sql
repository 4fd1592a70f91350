-- Схема базы данных магазина
CREATE TABLE products (
    id INTEGER PRIMARY KEY,
    name VARCHAR(120) NOT NULL,
    price DECIMAL(10, 2) DEFAULT 0.00,
    created DATE
);

/* Товары дороже 1000 рублей, новые сначала */
SELECT p.id, p.name, p.price * 1.2 AS price_with_tax
FROM products p
WHERE p.price > 1000
  AND p.name LIKE 'Чай%'
ORDER BY p.created DESC;

INSERT INTO products (id, name, price) VALUES (103, 'Тостер', 1890.00);
UPDATE products SET price = price * 0.9 WHERE id = 102;
